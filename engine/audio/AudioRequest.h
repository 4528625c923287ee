// One request made of the audio player, as a listener (the headless runner's
// recorder) sees it.
#pragma once

#include <string>

namespace engine {

struct AudioRequest {
    // "preloadMusic", "playMusic", "stopMusic", "setMusicVolume", "playEffect",
    // "pauseEffect", "resumeEffect", "stopEffect", "preloadEffect", "unloadEffect",
    // "shutDown".
    std::string operation;
    std::string path;  // as the caller named it, before resolving
    bool loop = false;
    bool releaseData = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 1.0f;
    // The effect id returned (playEffect; 0 when nothing plays) or addressed.
    unsigned id = 0;

    // The arguments that matter for the operation, as "key=value" pairs separated by
    // spaces, e.g. "loop=1 pitch=1 pan=0 gain=1"; empty when there are none.
    std::string arguments() const;
};

}  // namespace engine
