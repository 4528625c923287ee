// How a piece of text is drawn: font, size, colours, outline, width limit, alignment.
#pragma once

#include <SDL_pixels.h>

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    // A TTF or collection file; empty means the system font for `language`.
    std::string fontPath;
    long faceIndex = 0;
    // Two-letter device language: picks the system face, and the fallback faces for
    // characters the font lacks.
    std::string language = "en";
    float pointSize = 32.0f;
    SDL_Color color{255, 255, 255, 255};
    // Outline width in pixels (0 = none); the image grows by twice this each way.
    int outlineWidth = 0;
    SDL_Color outlineColor{0, 0, 0, 255};
    // Lines wrap to this many pixels (0 = no limit); the image is then exactly this
    // wide (plus the outline) and as tall as the lines need.
    int widthLimit = 0;
    TextAlign align = TextAlign::Left;
    // Right-to-left paragraphs (Arabic) read from the right, so Left and Right swap
    // for them: a left-aligned label keeps its text at the reading start.
    bool mirrorRightToLeft = true;
};

}  // namespace engine
