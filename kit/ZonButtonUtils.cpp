// The press styles of the game's buttons and their labels.
#include "kit/ZonButtonUtils.h"

#include "engine/draw/NineSliceSprite.h"
#include "engine/widgets/LabelMenuItem.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonSpriteUtils.h"

namespace {

// Assembles menu items from separate nodes for the normal, pressed and disabled state. Each press
// style has a base factory that makes the images, and the labelled variants call it and then pass
// the item to addButtonLabel. Images belong to one state, while labels and icons are children of
// the item and stay visible in every state. Each image is created separately even when the frame
// is the same, because a node has one parent and the states differ in scale, tint or glow. This
// grey is the disabled tint of the labelled coloured scale button, whose caller cannot choose one.
const engine::ColorRGB kScaleDisabledTint{180, 180, 180};
// The same role for the labelled nine-slice button; create9SpriteBtn itself takes the colour from
// its caller.
const engine::ColorRGB kNineSliceDisabledTint{166, 166, 166};

// An empty name means no image for that state, which SpriteMenuItem answers by keeping the normal
// image.
engine::Node* optionalFrame(const std::string& frame) {
    return frame.empty() ? nullptr : ZonSpriteUtils::createFrameSprite(frame);
}

// The normal frame with the glow centred over it.
engine::Node* flashPressed(const std::string& normal, const std::string& glow) {
    engine::Sprite* pressed = ZonSpriteUtils::createFrameSprite(normal);
    engine::Sprite* light = ZonSpriteUtils::createFrameSprite(glow);
    const engine::Size& size = pressed->getContentSize();
    // Relative to the pressed frame's lower-left corner: a frame of 200 by 80 puts the glow at
    // (100, 40).
    light->setPosition(size.width / 2, size.height / 2);
    // As a child of the pressed image the glow appears and disappears with it, with no code of its
    // own for the state change.
    pressed->addChild(light);
    return pressed;
}

// The pressed look of the scale style: 90 %, moved by 5 % of the normal size each way, so
// it stays centred in the button (images sit at their lower-left corner).
void shrinkPressed(engine::SpriteMenuItem* item) {
    // Accepts a null item, so the factories can pass on the result of create unchecked.
    engine::Node* pressed = item ? item->getSelectedImage() : nullptr;
    if (!pressed) return;
    // This is the normal image's size, which the item takes as its own.
    const engine::Size size = item->getContentSize();
    pressed->setScale(0.9f);
    // For 200 by 80 the pressed image is drawn at 180 by 72 and moved by (10, 4), which leaves the
    // same margin on the opposite sides.
    pressed->setPosition(static_cast<float>(size.width * 0.05),
                         static_cast<float>(size.height * 0.05));
}

// Hands the node back so that tinting fits inside the argument list of a create call. The node
// must not be null.
engine::Node* tinted(engine::Node* node, const engine::ColorRGB& color) {
    node->setColor(color);
    return node;
}

}  // namespace

engine::Node* ZonButtonUtils::createNineSlice(const std::string& frame, const engine::Size& size) {
    // A null result means the frame was not found; callers still get a node they can tint, measure
    // and place.
    if (engine::NineSliceSprite* sprite = engine::NineSliceSprite::fromFrameName(frame, size))
        return sprite;
    // The sprite logged the missing frame; keep the button's size so the layout holds.
    engine::Node* stand = engine::Node::create();
    stand->setContentSize(size);
    return stand;
}

// Shared last step of the labelled factories. The size is passed in separately, because labelPos
// is a fraction of it and not a distance.
void ZonButtonUtils::addButtonLabel(engine::Node* item, const engine::Size& size,
                                    const std::string& text, float fontSize,
                                    const engine::ColorRGBA& color, int outlineSize,
                                    const engine::ColorRGBA& outlineColor,
                                    const engine::Vec2& labelPos) {
    // A null item is ignored too, so a failed create needs no check before this call.
    if (!item || text.empty()) return;
    engine::Label* label = ZonLabelUtils::createLabelWithSizeColorAndOutline(
        text, fontSize, color, outlineSize, outlineColor, ZonLabelUtils::getDefaultFontFile());
    // If no label can be made, the button stays usable without text.
    if (!label) return;
    // The tag lets other code find the label among the item's children, for example to change its
    // text.
    label->setTag(zonButtonLabelTag);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With a size of 200 by 80, a labelPos of (0.5, 0.6) puts the label's centre at (100, 48).
    label->setPosition(size.width * labelPos.x, size.height * labelPos.y);
    // On the item itself, so it shows over whichever image is current.
    item->addChild(label);
}

engine::SpriteMenuItem* ZonButtonUtils::createFlashBtn(const std::string& normal,
                                                       const std::string& glow,
                                                       const std::string& disabled) {
    // The normal frame is loaded once for each state, and only the copy inside flashPressed
    // carries the glow.
    return engine::SpriteMenuItem::create(ZonSpriteUtils::createFrameSprite(normal),
                                          flashPressed(normal, glow), optionalFrame(disabled));
}

engine::SpriteMenuItem* ZonButtonUtils::createFlashBtnWithLabel(
    const std::string& normal, const std::string& glow, const std::string& text, float fontSize,
    const engine::ColorRGBA& color, int outlineSize, const engine::ColorRGBA& outlineColor,
    const engine::Vec2& labelPos) {
    // The empty name leaves out the disabled image, so a disabled button of this kind looks like
    // the normal one.
    engine::SpriteMenuItem* item = createFlashBtn(normal, glow, "");
    if (item) {
        addButtonLabel(item, item->getContentSize(), text, fontSize, color, outlineSize,
                       outlineColor, labelPos);
    }
    return item;
}

engine::SpriteMenuItem* ZonButtonUtils::createIconFlashBtnWithLabel(
    const std::string& normal, const std::string& glow, const std::string& icon,
    const std::string& text, float fontSize, const engine::ColorRGBA& color, int outlineSize,
    const engine::ColorRGBA& outlineColor, const engine::Vec2& labelPos) {
    engine::SpriteMenuItem* item = createFlashBtn(normal, glow, "");
    if (!item) return nullptr;
    // Copied once and used for both the icon and the label, so both are placed against the same
    // area.
    const engine::Size size = item->getContentSize();
    engine::Sprite* picture = ZonSpriteUtils::createFrameSprite(icon);
    picture->setPosition(size.width / 2, size.height / 2);
    // Added to the item rather than to an image, so the icon stays in place when the pressed image
    // takes over. It goes in before the label, which is therefore drawn over it.
    item->addChild(picture);
    addButtonLabel(item, size, text, fontSize, color, outlineSize, outlineColor, labelPos);
    return item;
}

engine::MenuItem* ZonButtonUtils::createLabelBtn(const std::string& text, float fontSize,
                                                 const engine::ColorRGBA& color, int outlineSize,
                                                 const engine::ColorRGBA& outlineColor) {
    engine::Label* label = ZonLabelUtils::createLabelWithSizeColorAndOutline(
        text, fontSize, color, outlineSize, outlineColor, ZonLabelUtils::getDefaultFontFile());
    // There are no state images here, so this is the one factory that returns a plain MenuItem; it
    // gives null when the label cannot be made.
    return label ? engine::LabelMenuItem::create(label) : nullptr;
}

engine::SpriteMenuItem* ZonButtonUtils::createIconBtn(const std::string& normal,
                                                      const std::string& selected,
                                                      const std::string& disabled) {
    // Normal and pressed frames are both required, and only the disabled one may be left out with
    // an empty name.
    return engine::SpriteMenuItem::create(ZonSpriteUtils::createFrameSprite(normal),
                                          ZonSpriteUtils::createFrameSprite(selected),
                                          optionalFrame(disabled));
}

engine::SpriteMenuItem* ZonButtonUtils::createIconBtnWithLabel(
    const std::string& normal, const std::string& selected, const std::string& text, float fontSize,
    const engine::ColorRGBA& color, int outlineSize, const engine::ColorRGBA& outlineColor,
    const engine::Vec2& labelPos) {
    // As with the labelled flash button, no disabled frame is asked for.
    engine::SpriteMenuItem* item = createIconBtn(normal, selected, "");
    if (item) {
        addButtonLabel(item, item->getContentSize(), text, fontSize, color, outlineSize,
                       outlineColor, labelPos);
    }
    return item;
}

engine::SpriteMenuItem* ZonButtonUtils::createScaleBtn(const std::string& image,
                                                       const std::string& disabled) {
    // Two sprites of the same image are needed, since the scale set on the pressed one must not
    // reach the normal one.
    engine::SpriteMenuItem* item = engine::SpriteMenuItem::create(
        ZonSpriteUtils::createFrameSprite(image), ZonSpriteUtils::createFrameSprite(image),
        optionalFrame(disabled));
    // Has to follow create, because the offset is worked out from the item's size and the item's
    // selected image.
    shrinkPressed(item);
    return item;
}

engine::SpriteMenuItem* ZonButtonUtils::createScaleBtnWithLabel(
    const std::string& image, const std::string& text, float fontSize,
    const engine::ColorRGBA& color, int outlineSize, const engine::ColorRGBA& outlineColor,
    const engine::Vec2& labelPos) {
    // The label is not part of the pressed image, so it keeps its full size while the picture
    // under it shrinks.
    engine::SpriteMenuItem* item = createScaleBtn(image, "");
    if (item) {
        addButtonLabel(item, item->getContentSize(), text, fontSize, color, outlineSize,
                       outlineColor, labelPos);
    }
    return item;
}

engine::SpriteMenuItem* ZonButtonUtils::createScaleBtnWithColor(
    const std::string& image, const engine::ColorRGB& color,
    const engine::ColorRGB& disabledColor) {
    // The disabled state differs only by tint here, so this style always has a disabled image and
    // needs no extra frame.
    engine::SpriteMenuItem* item = engine::SpriteMenuItem::create(
        tinted(ZonSpriteUtils::createFrameSprite(image), color),
        tinted(ZonSpriteUtils::createFrameSprite(image), color),
        tinted(ZonSpriteUtils::createFrameSprite(image), disabledColor));
    // The disabled image keeps full size and position; only the pressed one is shrunk.
    shrinkPressed(item);
    return item;
}

engine::SpriteMenuItem* ZonButtonUtils::createScaleBtnWithColorAndLabel(
    const std::string& image, const engine::ColorRGB& color, const std::string& text,
    float fontSize, const engine::ColorRGBA& textColor, int outlineSize,
    const engine::ColorRGBA& outlineColor, const engine::Vec2& labelPos) {
    // The tint is set on the images and the label hangs on the item, so the text is drawn in
    // textColor whatever the state.
    engine::SpriteMenuItem* item = createScaleBtnWithColor(image, color, kScaleDisabledTint);
    if (item) {
        addButtonLabel(item, item->getContentSize(), text, fontSize, textColor, outlineSize,
                       outlineColor, labelPos);
    }
    return item;
}

engine::SpriteMenuItem* ZonButtonUtils::create9SpriteBtn(const std::string& frame,
                                                         const engine::Size& size,
                                                         const engine::ColorRGB& normalColor,
                                                         const engine::ColorRGB& selectedColor,
                                                         const engine::ColorRGB& disabledColor) {
    // All three images get the same size, so the button's area does not change with its state. If
    // the frame is missing they are empty nodes of that size, and the button keeps its place in
    // the layout.
    return engine::SpriteMenuItem::create(tinted(createNineSlice(frame, size), normalColor),
                                          tinted(createNineSlice(frame, size), selectedColor),
                                          tinted(createNineSlice(frame, size), disabledColor));
}

engine::SpriteMenuItem* ZonButtonUtils::create9SpriteBtnWithLabel(
    const std::string& frame, const engine::Size& size, const engine::ColorRGB& normalColor,
    const engine::ColorRGB& selectedColor, const std::string& text, float fontSize,
    const engine::ColorRGBA& textColor, int outlineSize, const engine::ColorRGBA& outlineColor,
    const engine::Vec2& labelPos) {
    engine::SpriteMenuItem* item =
        create9SpriteBtn(frame, size, normalColor, selectedColor, kNineSliceDisabledTint);
    // The requested size can be used directly, as the normal image was built with it. No null
    // check is needed, because addButtonLabel makes its own.
    addButtonLabel(item, size, text, fontSize, textColor, outlineSize, outlineColor, labelPos);
    return item;
}
