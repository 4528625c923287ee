// Delivers touches and keys to listeners, the node drawn on top first.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Event;
class EventListener;
class KeyListener;
class Node;
class Touch;

class EventDispatcher {
  public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The listener is asked in the order its node is drawn (top first) and only while the
    // node is on the stage. The dispatcher retains it until removed.
    void addListener(EventListener* listener, Node* node);
    void removeListener(EventListener* listener);
    void removeListenersOf(const Node* node);
    void removeAllListeners();
    size_t listenerCount() const;

    // Input, in world coordinates. A new touch with an id still down cancels the old one.
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id);
    void cancelAllTouches();
    // Keys with the modifier keys held (KeyModifier bits), which handlers read from the event.
    void keyPressed(KeyCode code, int modifiers = 0);
    void keyReleased(KeyCode code, int modifiers = 0);
    // Asked before any key listener (the keyboard focus ring): true keeps the key from them.
    using KeyFilter = std::function<bool(KeyCode code, int modifiers, bool pressed)>;
    void setKeyFilter(KeyFilter filter) { _keyFilter = std::move(filter); }
    // True when a registered, enabled touch listener of a running node lies in the subtree.
    bool takesTouchesWithin(const Node* subtree) const;

  private:
    enum class Phase { Moved, Ended, Cancelled };
    std::vector<EventListener*> orderedListeners();
    void finishTouch(int id, const Vec2* location, Phase phase);
    // Key presses and releases differ only in the handler they call.
    using KeyHandler = std::function<void(KeyCode, Event*)>;
    void dispatchKey(KeyCode code, int modifiers, KeyHandler KeyListener::*handler);
    void compact();

    std::vector<EventListener*> _listeners;
    KeyFilter _keyFilter;
    std::map<int, Touch*> _touches;
    int _dispatching = 0;
    bool _needsCompact = false;
};

}  // namespace engine
