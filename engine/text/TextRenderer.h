// Turns a UTF-8 text and a style into an RGBA image: font fallback per character,
// wrapping to a width limit, explicit line breaks, outlines, and right-to-left runs.
// Main thread only; it keeps its fonts open between calls.
#pragma once

#include <string>

#include "engine/text/FontCache.h"
#include "engine/text/SystemFonts.h"
#include "engine/text/TextImage.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

class TextRenderer {
  public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Where every line and run goes, without drawing. An empty text has no lines and
    // height 0. A font file that cannot be opened is logged and the system face of the
    // style's language stands in, so the text still shows.
    TextLayout layout(const std::string& text, const TextStyle& style);
    // The drawn text: layout size plus twice the outline width each way. Empty when the
    // text is empty or no font at all could be opened.
    TextImage render(const std::string& text, const TextStyle& style,
                     TextLayout* layoutOut = nullptr);

    FontCache& fonts() { return fonts_; }
    SystemFonts& systemFonts() { return systemFonts_; }

  private:
    FontCache fonts_;
    SystemFonts systemFonts_;
};

}  // namespace engine
