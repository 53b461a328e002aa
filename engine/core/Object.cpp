#include "engine/core/Object.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

std::vector<Ref<Object>>& frameObjects() {
    // Never destroyed: objects may still be made and released while the program's statics go away.
    static auto* const objects = new std::vector<Ref<Object>>;
    return *objects;
}

} // namespace

Object::~Object() {
    if (alive_)
        *alive_ = false;
}

void Object::dropReference() {
    if (--references_ > 0)
        return;
    // A destructor that takes a passing reference to its own object must not delete it again.
    references_ = std::numeric_limits<int>::max() / 2;
    if (alive_)
        *alive_ = false;
    delete this;
}

std::shared_ptr<const bool> Object::aliveFlag() {
    if (!alive_)
        alive_ = std::make_shared<bool>(true);
    return alive_;
}

void holdUntilFrameEnd(Object* object) {
    frameObjects().emplace_back(object);
}

void releaseFrameObjects() {
    // Destructors may make further objects.
    while (!frameObjects().empty())
        std::exchange(frameObjects(), {}).clear();
}

} // namespace engine
