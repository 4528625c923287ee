// What the layout needs to know about a character: script for shaping, and where a line
// may break. Its direction is FriBidi's to say.
#pragma once

#include <cstdint>

namespace engine {

class CharClass {
  public:
    // Four-letter script tag for shaping ("Arab", "Hani", "Latn", ...); null for
    // characters that belong to whatever script surrounds them.
    static const char* script(uint32_t cp);
    static bool isSpace(uint32_t cp);
    static bool isDigit(uint32_t cp) { return cp >= '0' && cp <= '9'; }
    // Chinese and Japanese text may break between any two of these characters.
    static bool breaksAnywhere(uint32_t cp);
    // Closing punctuation and small kana must not start a line.
    static bool noBreakBefore(uint32_t cp);
    // Opening brackets and quotes must not end a line.
    static bool noBreakAfter(uint32_t cp);
};

}  // namespace engine
