// The level data's listener registry.
#include "match/data/LevelData.h"

#include <new>

namespace {
LevelData* s_instance = nullptr;
constexpr int kListenerType = 2;
}  // namespace

LevelData* LevelData::getInstance() {
    // The static pointer keeps the new object until releaseInstance; if the allocation fails it
    // stays null and the next call tries again.
    if (!s_instance) s_instance = new (std::nothrow) LevelData();
    return s_instance;
}

void LevelData::releaseInstance() {
    if (!s_instance) return;
    LevelData* old = s_instance;
    // Cleared before the release, so a getInstance call made during destruction builds a new
    // object.
    s_instance = nullptr;
    old->release();
}

void LevelData::dataChanged() {
    _listeners.notify(kListenerType);
}

void LevelData::resetLevelData() {
    dataChanged();
}

void LevelData::addAListener(ZonDataChangeListener* listener) {
    _listeners.add(listener, kListenerType);
}

void LevelData::removeAListener(ZonDataChangeListener* listener) {
    _listeners.remove(listener);
}
