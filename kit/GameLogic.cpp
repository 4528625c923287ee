// The labelled flash button and the tinted nine-slice background.
#include "kit/GameLogic.h"

#include "kit/ZonButtonUtils.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonSpriteUtils.h"
#include "kit/ZonTextManager.h"

// Builds a picture button with text on it, and a tinted panel background. The button uses the same
// normal frame twice, once as the normal image and once as the base of the pressed one, and only
// the pressed one carries the glow. Text is added to the images themselves, not to the menu item,
// which is what lets the glow cover it. An empty textKey gives a button without text.
engine::SpriteMenuItem* GameLogic::createFlashLabelBtn(
    const std::string& normal, const std::string& glow, const std::string& textKey,
    const engine::ColorRGBA& color, int outlineSize, const engine::ColorRGBA& outlineColor,
    const std::string& fontFile) {
    engine::Sprite* normalImage = ZonSpriteUtils::createFrameSprite(normal);
    engine::Sprite* pressedImage = ZonSpriteUtils::createFrameSprite(normal);
    engine::Sprite* light = ZonSpriteUtils::createFrameSprite(glow);
    const engine::Size size = normalImage->getContentSize();
    const float w = size.width, h = size.height;
    if (!textKey.empty()) {
        std::string text = ZonTextManager::getInstance()->getStringByName(textKey);
        // The font size follows the frame: a height of 100 gives 33.
        float fontSize = static_cast<float>(static_cast<double>(h) * 0.33);
        // Each image needs a label of its own, because a node can have only one parent.
        for (engine::Sprite* image : {normalImage, pressedImage}) {
            engine::Label* label = ZonLabelUtils::createLabelWithSizeColorAndOutline(
                text, fontSize, color, outlineSize, outlineColor, fontFile);
            if (!label) continue;
            label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            label->setPosition(w / 2, h / 2);
            image->addChild(label);
        }
    }
    // Added after the label, so the glow lies over the pressed text.
    light->setPosition(w / 2, h / 2);
    pressedImage->addChild(light);
    // No disabled image and no callback are passed, so the normal image also serves the disabled
    // state.
    return engine::SpriteMenuItem::create(normalImage, pressedImage, nullptr);
}

engine::Node* GameLogic::createScale9Spite(const std::string& frame, const engine::Size& size,
                                           const engine::ColorRGB& color) {
    // A missing frame yields an empty node rather than null, so the tint can be set without a
    // check.
    engine::Node* sprite = ZonButtonUtils::createNineSlice(frame, size);
    sprite->setColor(color);
    return sprite;
}
