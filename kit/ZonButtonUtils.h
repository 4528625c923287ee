// The button factories: menu items made from atlas frames in the game's press styles (flash,
// scale, icon, nine-slice), optionally with a text label (tag zonButtonLabelTag) on top.
#pragma once

#include <string>

#include "engine/core/ColorRGB.h"
#include "engine/core/ColorRGBA.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/SpriteMenuItem.h"

// The tag of the label a ...WithLabel factory puts on its button.
constexpr int zonButtonLabelTag = 1046801;

class ZonButtonUtils {
  public:
    // Pressed: the normal frame with the glow frame centred over it. No disabled image when
    // disabled is empty.
    static engine::SpriteMenuItem* createFlashBtn(const std::string& normal,
                                                  const std::string& glow,
                                                  const std::string& disabled);
    static engine::SpriteMenuItem* createFlashBtnWithLabel(
        const std::string& normal, const std::string& glow, const std::string& text, float fontSize,
        const engine::ColorRGBA& color, int outlineSize, const engine::ColorRGBA& outlineColor,
        const engine::Vec2& labelPos);
    // An icon at the centre, under the label.
    static engine::SpriteMenuItem* createIconFlashBtnWithLabel(
        const std::string& normal, const std::string& glow, const std::string& icon,
        const std::string& text, float fontSize, const engine::ColorRGBA& color, int outlineSize,
        const engine::ColorRGBA& outlineColor, const engine::Vec2& labelPos);
    // The item is the label.
    static engine::MenuItem* createLabelBtn(const std::string& text, float fontSize,
                                            const engine::ColorRGBA& color, int outlineSize,
                                            const engine::ColorRGBA& outlineColor);
    // Pressed: a frame of its own.
    static engine::SpriteMenuItem* createIconBtn(const std::string& normal,
                                                 const std::string& selected,
                                                 const std::string& disabled);
    static engine::SpriteMenuItem* createIconBtnWithLabel(
        const std::string& normal, const std::string& selected, const std::string& text,
        float fontSize, const engine::ColorRGBA& color, int outlineSize,
        const engine::ColorRGBA& outlineColor, const engine::Vec2& labelPos);
    // Pressed: the frame at 90 %, kept centred.
    static engine::SpriteMenuItem* createScaleBtn(const std::string& image,
                                                  const std::string& disabled);
    static engine::SpriteMenuItem* createScaleBtnWithLabel(const std::string& image,
                                                           const std::string& text, float fontSize,
                                                           const engine::ColorRGBA& color,
                                                           int outlineSize,
                                                           const engine::ColorRGBA& outlineColor,
                                                           const engine::Vec2& labelPos);
    static engine::SpriteMenuItem* createScaleBtnWithColor(const std::string& image,
                                                           const engine::ColorRGB& color,
                                                           const engine::ColorRGB& disabledColor);
    static engine::SpriteMenuItem* createScaleBtnWithColorAndLabel(
        const std::string& image, const engine::ColorRGB& color, const std::string& text,
        float fontSize, const engine::ColorRGBA& textColor, int outlineSize,
        const engine::ColorRGBA& outlineColor, const engine::Vec2& labelPos);
    // Nine-slice images of frame at size, tinted per state.
    static engine::SpriteMenuItem* create9SpriteBtn(const std::string& frame,
                                                    const engine::Size& size,
                                                    const engine::ColorRGB& normalColor,
                                                    const engine::ColorRGB& selectedColor,
                                                    const engine::ColorRGB& disabledColor);
    static engine::SpriteMenuItem* create9SpriteBtnWithLabel(
        const std::string& frame, const engine::Size& size, const engine::ColorRGB& normalColor,
        const engine::ColorRGB& selectedColor, const std::string& text, float fontSize,
        const engine::ColorRGBA& textColor, int outlineSize, const engine::ColorRGBA& outlineColor,
        const engine::Vec2& labelPos);

    // A nine-slice sprite of frame at size; an empty node of that size (logged once) when no
    // loaded atlas holds the frame.
    static engine::Node* createNineSlice(const std::string& frame, const engine::Size& size);
    // Puts the label of text on item, its centre at labelPos (fractions of size). Nothing for
    // an empty text.
    static void addButtonLabel(engine::Node* item, const engine::Size& size,
                               const std::string& text, float fontSize,
                               const engine::ColorRGBA& color, int outlineSize,
                               const engine::ColorRGBA& outlineColor, const engine::Vec2& labelPos);
};
