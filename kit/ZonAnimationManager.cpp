// Building numbered frame animations and keeping the atlas ones by name.
#include "kit/ZonAnimationManager.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "engine/actions/AnimationCache.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/io/Log.h"

namespace {

// Builds animations out of numbered frames, counting from 0. Atlas animations go through the
// engine's shared AnimationCache, which is asked first and filled only when no frame was missing;
// those made from single image files are built anew on each call. The manager itself holds no
// animations, so releasing it leaves the cached ones in place.
ZonAnimationManager* s_instance = nullptr;

// Frame i of name, at most 63 characters like every frame name of the game. The name goes in
// as an argument, never as part of the format, so a "%" in it is only a character.
std::string frameName(const char* name, int i) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s_%d.png", name, i);
    return buffer;
}

}  // namespace

ZonAnimationManager* ZonAnimationManager::getInstance() {
    if (!s_instance) s_instance = new (std::nothrow) ZonAnimationManager();
    return s_instance;
}

void ZonAnimationManager::releaseInstance() {
    delete s_instance;
    s_instance = nullptr;
}

engine::Animation* ZonAnimationManager::getAnimationByName(const char* name, int count,
                                                           float delay) {
    // A null name is treated as an empty one, since a string cannot be made from a null pointer.
    if (!name) name = "";
    engine::AnimationCache& cache = engine::AnimationCache::instance();
    // The name alone is the key: a later call with another count or delay still gets the animation
    // as first cached.
    if (engine::Animation* cached = cache.getAnimation(name)) return cached;

    std::vector<engine::SpriteFrame*> frames;
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        engine::SpriteFrame* frame =
            engine::SpriteFrameCache::instance().getFrameNamed(frameName(name, i));
        // A gap closes up: if frame 1 of 0 to 3 is missing, frames 0, 2 and 3 play one after the
        // other.
        if (frame) {
            frames.push_back(frame);
        } else {
            ++missing;
        }
    }
    engine::Animation* animation = engine::Animation::fromFrames(frames, delay, 1);
    // Returned before the cache is touched, so the incomplete animation serves this caller only.
    if (missing > 0) {
        engine::log("animations: %s lacks %d of its %d frames", name, missing, count);
        return animation;
    }
    cache.addAnimation(animation, name);
    return animation;
}

engine::Animation* ZonAnimationManager::getAnimationByNameFromPic(const char* name, int count,
                                                                  float delay) {
    if (!name) name = "";
    engine::Animation* animation = engine::Animation::create();
    for (int i = 0; i < count; ++i) animation->addFrameFromImage(frameName(name, i));
    animation->setFrameDelay(delay);
    // The sprite stays on the last frame instead of going back to the picture it had before.
    animation->setRestoreOriginalFrame(false);
    return animation;
}

engine::Animation* ZonAnimationManager::getAnimationByFirstFrameName(const char* firstFrame,
                                                                     int count, float delay) {
    std::string name = firstFrame ? firstFrame : "";
    // The last underscore counts, so "hero_run_0.png" gives "hero_run" and frameName can append
    // the numbers again. A name without an underscore is used whole, extension included.
    size_t cut = name.rfind('_');
    if (cut != std::string::npos) name.erase(cut);
    return getAnimationByName(name.c_str(), count, delay);
}
