// The ordered list of data-change listeners a data holder keeps. Each entry holds a reference
// to the listener's engine object, so a registered listener stays alive.
#pragma once

#include <cstddef>
#include <vector>

#include "kit/ZonDataChangeListener.h"

class ZonListenerList {
  public:
    ZonListenerList() = default;
    ~ZonListenerList();
    ZonListenerList(const ZonListenerList&) = delete;
    ZonListenerList& operator=(const ZonListenerList&) = delete;

    // Tells the listener at once, then appends it; the same listener twice is two entries.
    void add(ZonDataChangeListener* listener, int type);
    // Removes the first entry of the listener, if there is one.
    void remove(ZonDataChangeListener* listener);
    // Tells every listener, first registered first.
    void notify(int type) const;
    size_t size() const { return _listeners.size(); }

  private:
    std::vector<ZonDataChangeListener*> _listeners;
};
