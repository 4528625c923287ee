// A listener for key presses and releases (the back key among them).
#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Event;

class KeyListener : public EventListener {
  public:
    static KeyListener* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

  protected:
    KeyListener() : EventListener(Type::Keyboard) {}
};

}  // namespace engine
