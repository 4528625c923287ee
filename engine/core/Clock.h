// The game's clock in milliseconds: real time in a window, virtual time in headless runs
// and tests, where every frame advances it by exactly one frame interval.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
  public:
    static int64_t nowMs();
    // Virtual mode starts at zero and moves only through advance().
    static void setVirtual(bool on);
    static bool isVirtual();
    static void advance(double seconds);
    static double virtualSeconds();
};

}  // namespace engine
