// Event dispatcher: listeners in drawing order, blocking and claimed touches.
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/input/Event.h"
#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Numbers every node of the tree in the order it is drawn.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
    // The children must come sorted by z-order, since the first loop stops at the first child that
    // is not negative and the second carries on from there. With children at z -1 and z 0, the
    // ranks rise from the first child to the node itself to the second child.
    const std::vector<Node*>& children = node->getSortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        numberInDrawOrder(children[i], order);
    order[node] = order.size();
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order);
}

}  // namespace

// Touches still down are released without a cancel call to the listeners that claimed them.
EventDispatcher::~EventDispatcher() {
    removeAllListeners();
    for (auto& t : _touches) t.second->release();
}

void EventDispatcher::addListener(EventListener* listener, Node* node) {
    // A listener already registered is left as it is, even when another node is given; to move it,
    // remove it first.
    if (!listener || !node || listener->_registered) return;
    listener->retain();
    listener->_registered = true;
    listener->_node = node;
    _listeners.push_back(listener);
}

// Removal clears the flag at once, and dispatch loops test that flag before each call, so a
// listener removed by a handler hears nothing more. Its entry and the dispatcher's reference go
// when the outermost dispatch ends.
void EventDispatcher::removeListener(EventListener* listener) {
    if (!listener || !listener->_registered) return;
    listener->_registered = false;
    // Otherwise a listener added again later would still count as the claimer of an old finger.
    if (listener->getType() == EventListener::Type::TouchOneByOne)
        static_cast<TouchListener*>(listener)->_claimed.clear();
    _needsCompact = true;
    if (_dispatching == 0) compact();
}

void EventDispatcher::removeListenersOf(const Node* node) {
    bool any = false;
    for (EventListener* l : _listeners)
        if (l->_registered && l->_node == node) {
            l->_registered = false;
            if (l->getType() == EventListener::Type::TouchOneByOne)
                static_cast<TouchListener*>(l)->_claimed.clear();
            any = true;
        }
    if (!any) return;
    _needsCompact = true;
    // Compacting waits until the loop is over, because erasing from _listeners inside it would
    // invalidate its iterators.
    if (_dispatching == 0) compact();
}

void EventDispatcher::removeAllListeners() {
    for (EventListener* l : _listeners) l->_registered = false;
    _needsCompact = true;
    if (_dispatching == 0) compact();
}

size_t EventDispatcher::listenerCount() const {
    // Counts flags rather than taking the vector's size, which may include removed listeners
    // awaiting compact.
    return static_cast<size_t>(std::count_if(_listeners.begin(), _listeners.end(),
                                             [](EventListener* l) { return l->_registered; }));
}

void EventDispatcher::compact() {
    if (!_needsCompact) return;
    _needsCompact = false;
    // The removed entries leave _listeners before the first release, so whatever a release sets
    // off finds the list consistent. The stable partition keeps the registration order of the
    // rest.
    std::vector<EventListener*> gone;
    auto it = std::stable_partition(_listeners.begin(), _listeners.end(),
                                    [](EventListener* l) { return l->_registered; });
    gone.assign(it, _listeners.end());
    _listeners.erase(it, _listeners.end());
    for (EventListener* l : gone) {
        l->_node = nullptr;
        l->release();
    }
}

// Returns a snapshot that handlers can't disturb by adding or removing listeners. Each entry is
// retained, and the caller must release it after its loop.
std::vector<EventListener*> EventDispatcher::orderedListeners() {
    std::vector<EventListener*> result;
    Scene* scene = Director::getInstance()->getCurrentScene();
    if (!scene) return result;
    std::unordered_map<const Node*, size_t> order;
    numberInDrawOrder(scene, order);
    std::vector<std::pair<size_t, EventListener*>> ranked;
    for (EventListener* l : _listeners) {
        // The flag comes first: a listener removed during a dispatch keeps its unretained _node
        // pointer until compact clears it.
        if (!l->_registered || !l->_node->isRunning()) continue;
        auto it = order.find(l->_node);
        // A running node outside the current scene's tree has no rank and gets no input.
        if (it == order.end()) continue;
        ranked.emplace_back(it->second, l);
    }
    // The highest rank, drawn last, comes first; listeners of the same node keep the order they
    // were added in.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& r : ranked) {
        r.second->retain();
        result.push_back(r.second);
    }
    return result;
}

void EventDispatcher::touchBegan(int id, const Vec2& location) {
    // Cancelling first tells the old claimers and drops the map's reference to the old Touch,
    // which the assignment below would otherwise lose.
    if (_touches.count(id)) touchCancelled(id);
    Touch* touch = Touch::create(id, location);
    touch->retain();
    _touches[id] = touch;
    // A depth count rather than a flag, since a handler may start another dispatch; only the
    // outermost one compacts.
    ++_dispatching;
    std::vector<EventListener*> listeners = orderedListeners();
    for (EventListener* l : listeners) {
        if (!l->_registered || !l->isEnabled() ||
            l->getType() != EventListener::Type::TouchOneByOne)
            continue;
        auto* t = static_cast<TouchListener*>(l);
        if (!t->onTouchBegan) continue;
        Event event(Event::Type::Touch);
        bool claimed = t->onTouchBegan(touch, &event);
        // The handler may have removed its own listener, and a claim stored now would outlive the
        // clearing done by removeListener. Blocking applies only to a claimed touch: one that is
        // refused goes on to the listeners below.
        if (claimed && t->_registered) {
            t->_claimed.insert(id);
            if (t->_blockBelow) break;
        }
        if (event.isStopped()) break;
    }
    for (EventListener* l : listeners) l->release();
    --_dispatching;
    if (_dispatching == 0) compact();
}

void EventDispatcher::touchMoved(int id, const Vec2& location) {
    finishTouch(id, &location, Phase::Moved);
}

void EventDispatcher::touchEnded(int id, const Vec2& location) {
    finishTouch(id, &location, Phase::Ended);
}

void EventDispatcher::touchCancelled(int id) {
    finishTouch(id, nullptr, Phase::Cancelled);
}

void EventDispatcher::cancelAllTouches() {
    std::vector<int> ids;
    // The ids are copied because each cancel erases its entry from _touches.
    for (auto& t : _touches) ids.push_back(t.first);
    for (int id : ids) touchCancelled(id);
}

void EventDispatcher::finishTouch(int id, const Vec2* location, Phase phase) {
    auto found = _touches.find(id);
    // Moves and ends for an id that is not down, such as one already cancelled, are ignored.
    if (found == _touches.end()) return;
    Touch* touch = found->second;
    // Keeps the touch alive for the handlers after the map's reference is released below.
    touch->retain();
    if (location) touch->moveTo(*location);
    // An ended or cancelled touch leaves the map before any handler runs, so a handler that calls
    // cancelAllTouches can't finish it a second time.
    if (phase != Phase::Moved) {
        _touches.erase(found);
        touch->release();
    }
    ++_dispatching;
    std::vector<EventListener*> listeners = orderedListeners();
    for (EventListener* l : listeners) {
        // Unlike touchBegan, this doesn't test isEnabled: a listener disabled in the middle of a
        // touch still gets the rest of it.
        if (!l->_registered || l->getType() != EventListener::Type::TouchOneByOne) continue;
        auto* t = static_cast<TouchListener*>(l);
        if (!t->_claimed.count(id)) continue;
        if (phase != Phase::Moved) t->_claimed.erase(id);
        Event event(Event::Type::Touch);
        if (phase == Phase::Moved && t->onTouchMoved) t->onTouchMoved(touch, &event);
        if (phase == Phase::Ended && t->onTouchEnded) t->onTouchEnded(touch, &event);
        if (phase == Phase::Cancelled && t->onTouchCancelled) t->onTouchCancelled(touch, &event);
        if (t->_blockBelow || event.isStopped()) break;
    }
    for (EventListener* l : listeners) l->release();
    touch->release();
    --_dispatching;
    if (_dispatching == 0) compact();
}

void EventDispatcher::keyPressed(KeyCode code, int modifiers) {
    // The filter sees releases as well as presses, told apart by its last argument.
    if (_keyFilter && _keyFilter(code, modifiers, true)) return;
    dispatchKey(code, modifiers, &KeyListener::onKeyPressed);
}

void EventDispatcher::keyReleased(KeyCode code, int modifiers) {
    if (_keyFilter && _keyFilter(code, modifiers, false)) return;
    dispatchKey(code, modifiers, &KeyListener::onKeyReleased);
}

bool EventDispatcher::takesTouchesWithin(const Node* subtree) const {
    for (const EventListener* l : _listeners) {
        if (!l->_registered || !l->isEnabled() ||
            l->getType() != EventListener::Type::TouchOneByOne)
            continue;
        if (!l->_node || !l->_node->isRunning()) continue;
        // The walk up starts at the listener's own node, so a listener on the subtree's root
        // counts too.
        for (const Node* n = l->_node; n; n = n->getParent())
            if (n == subtree) return true;
    }
    return false;
}

void EventDispatcher::dispatchKey(KeyCode code, int modifiers, KeyHandler KeyListener::*handler) {
    ++_dispatching;
    std::vector<EventListener*> listeners = orderedListeners();
    for (EventListener* l : listeners) {
        if (!l->_registered || !l->isEnabled() || l->getType() != EventListener::Type::Keyboard)
            continue;
        auto* k = static_cast<KeyListener*>(l);
        // Each listener gets a fresh event, so changes one handler makes to it don't reach the
        // next.
        Event event(Event::Type::Keyboard);
        event.setKeyModifiers(modifiers);
        if (k->*handler) (k->*handler)(code, &event);
        if (event.isStopped()) break;
    }
    for (EventListener* l : listeners) l->release();
    --_dispatching;
    if (_dispatching == 0) compact();
}

}  // namespace engine
