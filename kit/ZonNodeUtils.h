// The last step of making a node of the game's own: its creation step, then the autorelease
// pool, or the bin when that step fails.
#pragma once

class ZonNodeUtils {
  public:
    // Takes a node just allocated without throwing (null when that failed). Returns it
    // autoreleased once its init() succeeds; frees it and returns null when init() fails.
    template <class T>
    static T* finishCreate(T* node) {
        if (!node) return nullptr;
        if (!node->init()) {
            // Nothing else holds it yet, so this frees it.
            node->release();
            return nullptr;
        }
        node->autorelease();
        return node;
    }
};
