// The label factories: every label of the game is made here, so that the language's font
// choice and size factor apply.
#pragma once

#include <string>

#include "engine/core/ColorRGBA.h"
#include "engine/draw/Label.h"

// The kit's white, the default colour of labels.
inline const engine::ColorRGBA zonWhite{255, 255, 255, 255};
inline const engine::ColorRGBA zonDefaultLabelColor = zonWhite;
// The Chinese face.
inline const std::string zonChineseFontFile = "fonts/font_fzcyt.ttf";
// The Latin face.
inline const std::string zonEnglishFontFile = "fonts/arial.ttf";

class ZonLabelUtils {
  public:
    // A TTF label of fontFile (the language's default font when empty) when the language uses
    // font files, else a system-font label; the size is scaled by the language's factor.
    static engine::Label* createLabelWithFontSizeAndColor(const std::string& text, float fontSize,
                                                          const engine::ColorRGBA& color,
                                                          const std::string& fontFile);
    // Size 32, white.
    static engine::Label* createLabel(const std::string& text, const std::string& fontFile);
    // White.
    static engine::Label* createLabelWithFontSize(const std::string& text, float fontSize,
                                                  const std::string& fontFile);
    // With an outline of outlineSize pixels when it is 1 or more.
    static engine::Label* createLabelWithSizeColorAndOutline(
        const std::string& text, float fontSize, const engine::ColorRGBA& color, int outlineSize,
        const engine::ColorRGBA& outlineColor, const std::string& fontFile);
    // Chinese: the Chinese face; English and every unlisted language: the Latin face; the
    // other languages: none (they use the system font).
    static std::string getDefaultFontFile();
};
