// Frame animation: an ordered list of retained frames and its timing.
#include "engine/actions/Animation.h"

#include "engine/draw/TextureCache.h"
#include "engine/io/Log.h"

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay,
                                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delay);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) _frames.emplace_back(frame);
}

bool Animation::addSpriteFrameWithFile(const std::string& imageFile) {
    Texture* texture = TextureCache::instance().addImage(imageFile);
    if (!texture) {
        log("animation: no image %s", imageFile.c_str());
        return false;
    }
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture);
    if (!frame) return false;
    frame->setName(imageFile);
    addSpriteFrame(frame);
    return true;
}

}  // namespace engine
