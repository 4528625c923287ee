// A listener that gets touches one at a time. A touch it claims in onTouchBegan keeps
// coming to it (moved, ended, cancelled); with swallowing on, nobody below sees that touch.
#pragma once

#include <functional>
#include <set>

#include "engine/input/EventListener.h"

namespace engine {

class Event;
class Touch;

class TouchListener : public EventListener {
  public:
    static TouchListener* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setBlockBelow(bool swallow) { _swallow = swallow; }
    bool blocksBelow() const { return _swallow; }

  protected:
    TouchListener() : EventListener(Type::TouchOneByOne) {}

  private:
    friend class EventDispatcher;
    bool _swallow = false;
    std::set<int> _claimed;
};

}  // namespace engine
