// An opaque colour: red, green, blue from 0 to 255.
#pragma once

#include <cstdint>

namespace engine {

// Plain three-byte colour value compared channel by channel; a default-constructed one equals
// white().
struct ColorRGB {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    ColorRGB() = default;
    ColorRGB(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}

    bool operator==(const ColorRGB& o) const { return r == o.r && g == o.g && b == o.b; }
    // Defined through == so the two cannot disagree.
    bool operator!=(const ColorRGB& o) const { return !(*this == o); }

    static ColorRGB white() { return {255, 255, 255}; }
    static ColorRGB black() { return {0, 0, 0}; }
};

}  // namespace engine
