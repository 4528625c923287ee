// Frame animation: an ordered list of retained frames and its timing.
#include "engine/actions/Animation.h"

#include "engine/draw/TextureCache.h"
#include "engine/io/Log.h"

namespace engine {

// Builds autoreleased animations and fills their frame lists, either from ready-made frames or
// from whole images taken through the texture cache.
Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::fromFrames(const std::vector<SpriteFrame*>& frames, float delay,
                                 unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addFrame(frame);
    animation->setFrameDelay(delay);
    animation->setLoops(loops);
    return animation;
}

void Animation::addFrame(SpriteFrame* frame) {
    // Null frames are dropped, which also shortens the loop: three entries with one null at 0.1 s
    // each make two frames lasting 0.2 s.
    if (frame) _frames.emplace_back(frame);
}

bool Animation::addFrameFromImage(const std::string& imageFile) {
    Texture* texture = TextureCache::instance().addImage(imageFile);
    if (!texture) {
        log("animation: no image %s", imageFile.c_str());
        return false;
    }
    SpriteFrame* frame = SpriteFrame::fromTexture(texture);
    if (!frame) return false;
    frame->setName(imageFile);
    // The image path has become the frame's name by now.
    addFrame(frame);
    return true;
}

}  // namespace engine
