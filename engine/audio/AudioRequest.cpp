// Text form of an audio request's arguments, for the runner's dumps.
#include "engine/audio/AudioRequest.h"

#include <cstdio>

namespace engine {

namespace {

// Builds a request's argument text by matching its operation name, with floats shortened by %g:
// 1.0f gives "1", 0.25f gives "0.25".
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

std::string AudioRequest::arguments() const {
    if (operation == "playMusic") return std::string("loop=") + (loop ? "1" : "0");
    if (operation == "stopMusic") return std::string("release=") + (releaseData ? "1" : "0");
    if (operation == "setMusicVolume") return "volume=" + number(volume);
    if (operation == "playEffect") {
        return std::string("loop=") + (loop ? "1" : "0") + " pitch=" + number(pitch) +
               " pan=" + number(pan) + " gain=" + number(gain);
    }
    // Operations that carry only a path or an id, such as pauseEffect, end here, as does an
    // unknown name.
    return std::string();
}

}  // namespace engine
