// Sprites of atlas frames that never fail: a frame that no loaded atlas holds is logged once
// and gives an empty sprite, which draws nothing.
#pragma once

#include <string>

#include "engine/draw/Sprite.h"

class ZonSpriteUtils {
  public:
    static engine::Sprite* createFrameSprite(const std::string& frameName);
};
