// Keyboard listener factory.
#include "engine/input/KeyListener.h"

namespace engine {

KeyListener* KeyListener::create() {
    auto* listener = new KeyListener();
    listener->autorelease();
    return listener;
}

}  // namespace engine
