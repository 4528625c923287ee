// A point or vector in design units (origin bottom-left, y up).
#pragma once

#include <cmath>

namespace engine {

// Small value type whose arithmetic returns new vectors and leaves the operands unchanged.
struct Vec2 {
    float x = 0;
    float y = 0;

    Vec2() = default;
    Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Exact comparison without tolerance; a NaN coordinate makes a vector unequal even to itself.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    // From (1, 2) to (4, 6) the difference is (-3, -4), so the distance is 5.
    float distance(const Vec2& o) const { return (*this - o).length(); }
};

}  // namespace engine
