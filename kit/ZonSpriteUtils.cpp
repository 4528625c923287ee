// The frame sprite with an empty stand-in for missing frames.
#include "kit/ZonSpriteUtils.h"

engine::Sprite* ZonSpriteUtils::createFrameSprite(const std::string& frameName) {
    // The engine logs the missing frame; the stand-in keeps the screen's layout going.
    engine::Sprite* sprite = engine::Sprite::fromFrameName(frameName);
    return sprite ? sprite : engine::Sprite::create();
}
