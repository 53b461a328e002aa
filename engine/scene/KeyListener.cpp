/*
 * Passes keys on through a weak reference, so the listener does not keep its owner alive.
 */
#include "engine/scene/KeyListener.h"

namespace engine {

KeyListener::KeyListener(Node& owner) : owner_(&owner) {
    setKeysEnabled(true);
}

void KeyListener::onKeyReleased(Key key) {
    if (Node* owner = owner_.get()) {
        const CallGuard guard(*owner);
        owner->onKeyReleased(key);
    }
}

} // namespace engine
