// Labels with the language's font and scale.
#include "kit/ZonLabelUtils.h"

#include "engine/io/Language.h"
#include "kit/ZonTextManager.h"

// Makes labels in the font and size that suit the device language. The public variants all funnel
// into createLabelWithFontSizeAndColor, which fills in a missing font from getDefaultFontFile and
// takes the size factor and the font-file switch from ZonTextManager. An empty result here is
// meaningful: a listed language other than Chinese has no default face, and its labels fall
// through to the system font.
std::string ZonLabelUtils::getDefaultFontFile() {
    std::string language = engine::deviceLanguage();
    if (language == "zh") return zonChineseFontFile;
    if (language == "en" || !ZonTextManager::isListedLanguage(language)) return zonEnglishFontFile;
    return std::string();
}

engine::Label* ZonLabelUtils::createLabelWithFontSizeAndColor(const std::string& text,
                                                              float fontSize,
                                                              const engine::ColorRGBA& color,
                                                              const std::string& fontFile) {
    ZonTextManager* strings = ZonTextManager::getInstance();
    std::string font = fontFile.empty() ? getDefaultFontFile() : fontFile;
    // The requested size is multiplied once, here: 32 becomes 30.4 in English (0.95) and 28.8 in
    // French (0.9). Callers must pass unscaled sizes.
    float size = fontSize * (strings ? strings->getFontScaleRate() : 1.0f);
    bool useFontFile = strings ? strings->isUseFontFile() : true;
    engine::Label* label = nullptr;
    // Both tests are needed. French has font files off, so even a named file is ignored; Dutch has
    // them on but no default face, so only a named file is used.
    if (useFontFile && !font.empty()) {
        label =
            engine::Label::fromFontFile(text, font, size, engine::Size(),
                                        engine::Label::HAlign::Left, engine::Label::VAlign::Top);
    } else {
        label =
            engine::Label::fromSystemFont(text, "", size, engine::Size(),
                                          engine::Label::HAlign::Left, engine::Label::VAlign::Top);
    }
    if (label) label->setTextColor(color);
    return label;
}

engine::Label* ZonLabelUtils::createLabel(const std::string& text, const std::string& fontFile) {
    return createLabelWithFontSizeAndColor(text, 32, zonWhite, fontFile);
}

engine::Label* ZonLabelUtils::createLabelWithFontSize(const std::string& text, float fontSize,
                                                      const std::string& fontFile) {
    return createLabelWithFontSizeAndColor(text, fontSize, zonWhite, fontFile);
}

engine::Label* ZonLabelUtils::createLabelWithSizeColorAndOutline(
    const std::string& text, float fontSize, const engine::ColorRGBA& color, int outlineSize,
    const engine::ColorRGBA& outlineColor, const std::string& fontFile) {
    engine::Label* label = createLabelWithFontSizeAndColor(text, fontSize, color, fontFile);
    // The outline width is not scaled with the font, and zero or a negative width leaves the label
    // plain.
    if (label && outlineSize >= 1) label->enableOutline(outlineColor, outlineSize);
    return label;
}
