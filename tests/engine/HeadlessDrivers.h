// For test programs without an engine fixture: asks SDL for its dummy video and audio
// drivers before any test starts it, unless the environment already names others.
#pragma once

#include <cstdlib>

inline const bool kHeadlessDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
    return true;
}();
