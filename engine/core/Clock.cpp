// Clock: steady real time or a virtual counter the frame loop advances.
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {
// Serves milliseconds from one of two sources picked by a flag: steady time since g_start was
// initialised, or a seconds counter fed by advance().
bool g_virtual = false;
double g_virtualSeconds = 0;
const auto g_start = std::chrono::steady_clock::now();
}  // namespace

int64_t Clock::nowMs() {
    // The small addend stops rounding error from losing a millisecond: 49.9999999999 floors to 50,
    // not 49.
    if (g_virtual) return static_cast<int64_t>(std::floor(g_virtualSeconds * 1000.0 + 1e-6));
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 g_start)
        .count();
}

void Clock::setVirtual(bool on) {
    g_virtual = on;
    // Zeroed on either switch, so virtual time restarts at 0.
    g_virtualSeconds = 0;
}

bool Clock::isVirtual() {
    return g_virtual;
}

void Clock::advance(double seconds) {
    // Zero, negative and NaN steps are dropped.
    if (seconds > 0) g_virtualSeconds += seconds;
}

double Clock::virtualSeconds() {
    return g_virtualSeconds;
}

}  // namespace engine
