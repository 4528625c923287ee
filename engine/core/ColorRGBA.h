// A colour with alpha: red, green, blue, alpha from 0 to 255.
#pragma once

#include <cstdint>

#include "engine/core/ColorRGB.h"

namespace engine {

struct ColorRGBA {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    ColorRGBA() = default;
    ColorRGBA(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}

    ColorRGB rgb() const { return {r, g, b}; }
    bool operator==(const ColorRGBA& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

}  // namespace engine
