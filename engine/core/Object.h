// Counted objects and the two pointers that hold them: Ref keeps an object alive, Weak notices when it is gone.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void addReference() { ++references_; }
    void dropReference();
    std::shared_ptr<const bool> aliveFlag();

    int references_ = 0;
    std::shared_ptr<bool> alive_;
};

// Both pointers keep the Object base beside the typed pointer, so a field may name a class that is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    ~Ref() {
        if (counted_)
            counted_->dropReference();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    Ref(T* object, Object* counted) : object_(object), counted_(counted) {
        if (counted_)
            counted_->addReference();
    }

    T* object_ = nullptr;
    Object* counted_ = nullptr;
};

// Reads as null from the moment the object's last reference goes, before any of its destructors run.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), alive_(object ? object->Object::aliveFlag() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

void holdUntilFrameEnd(Object* object);
// Lets go of everything made since the last call. The director calls it after every frame and every input.
void releaseFrameObjects();

// Makes an object that nothing but the returned reference holds: for singletons, which end when they say so.
template <std::derived_from<Object> T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

// Makes an object that lives to the end of the frame, and beyond only if a parent or a Ref has taken it.
template <std::derived_from<Object> T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    holdUntilFrameEnd(object);
    return object;
}

// Makes an object and runs its init(); null when that fails.
template <std::derived_from<Object> T, class... Args>
T* makeAndInit(Args&&... args) {
    T* object = make<T>(std::forward<Args>(args)...);
    return object->init() ? object : nullptr;
}

} // namespace engine
