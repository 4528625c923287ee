// Registration, removal and notification of data-change listeners, with their references.
#include "kit/ZonListenerList.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/io/Log.h"

namespace {

// A listener is an engine object too; the list holds it through that base.
engine::Ref* objectOf(ZonDataChangeListener* listener) {
    return dynamic_cast<engine::Ref*>(listener);
}

}  // namespace

ZonListenerList::~ZonListenerList() {
    std::vector<ZonDataChangeListener*> listeners;
    listeners.swap(_listeners);
    for (ZonDataChangeListener* listener : listeners) {
        if (engine::Ref* object = objectOf(listener)) object->release();
    }
}

void ZonListenerList::add(ZonDataChangeListener* listener, int type) {
    if (!listener) return;
    engine::Ref* object = objectOf(listener);
    if (!object) {
        // Without an engine object nothing could keep it alive; refuse rather than dangle.
        engine::log("listeners: a listener that is not an engine object is not registered");
        return;
    }
    // The first call comes before the listener is in the list, so a notification sent
    // from inside it does not reach the listener twice.
    object->retain();
    listener->dataChangedHandle(type);
    _listeners.push_back(listener);
}

void ZonListenerList::remove(ZonDataChangeListener* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    _listeners.erase(it);
    if (engine::Ref* object = objectOf(listener)) object->release();
}

void ZonListenerList::notify(int type) const {
    // A listener may register or remove listeners while it is told; walk a copy, each kept
    // alive until the walk is over.
    std::vector<ZonDataChangeListener*> listeners = _listeners;
    for (ZonDataChangeListener* listener : listeners) objectOf(listener)->retain();
    for (ZonDataChangeListener* listener : listeners) listener->dataChangedHandle(type);
    for (ZonDataChangeListener* listener : listeners) objectOf(listener)->release();
}
