// The game's own button and panel-background factories beside the kit's general ones.
#pragma once

#include <string>

#include "engine/core/ColorRGB.h"
#include "engine/core/ColorRGBA.h"
#include "engine/core/Size.h"
#include "engine/scene/Node.h"
#include "engine/widgets/SpriteMenuItem.h"

class GameLogic {
  public:
    // A flash button whose text (looked up by textKey) sits on both images at a third of the
    // button's height; the glow is drawn over the pressed image's text.
    static engine::SpriteMenuItem* createFlashLabelBtn(
        const std::string& normal, const std::string& glow, const std::string& textKey,
        const engine::ColorRGBA& color, int outlineSize, const engine::ColorRGBA& outlineColor,
        const std::string& fontFile);
    // A nine-slice sprite of frame at size, tinted color.
    static engine::Node* createScale9Spite(const std::string& frame, const engine::Size& size,
                                           const engine::ColorRGB& color);
};
