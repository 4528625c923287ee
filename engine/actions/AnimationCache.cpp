// Animation cache: a name-ordered map of retained animations.
#include "engine/actions/AnimationCache.h"

#include "engine/actions/Animation.h"

namespace engine {

// Keeps one program-wide map from names to retained animations, created on the first call to
// instance().
AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    _animations[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    // Looking up with find leaves the map unchanged on a miss, where operator[] would insert an
    // empty entry and raise size().
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
    _animations.erase(name);
}

void AnimationCache::removeAllAnimations() {
    _animations.clear();
}

}  // namespace engine
