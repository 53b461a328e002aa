// Holds the one object of a singleton class.
#pragma once

#include "engine/core/Object.h"

namespace engine {

// Null until the class stores its object here. It has no static destructor: an application that is ended by the
// process's exit still saves through its singletons, and then ends them itself, in order.
template <class T>
Ref<T>& instanceOf() {
    static auto* const held = new Ref<T>;
    return *held;
}

} // namespace engine
