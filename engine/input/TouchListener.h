// A listener that gets touches one at a time. A touch it claims in onTouchBegan keeps
// coming to it (moved, ended, cancelled); with blocking on, no listener below sees that touch.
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

    // Whether a claimed touch stops here, unseen by the listeners of the nodes below.
    void setBlockBelow(bool block) { _blockBelow = block; }
    bool blocksBelow() const { return _blockBelow; }

  protected:
    TouchListener() : EventListener(Type::TouchOneByOne) {}

  private:
    friend class EventDispatcher;
    bool _blockBelow = false;
    std::set<int> _claimed;
};

}  // namespace engine
