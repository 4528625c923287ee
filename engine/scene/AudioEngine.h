// The engine's one audio player, made on first use: sound names are found on the resource
// search path, and every request goes to the event recorder, so headless dumps list the
// sounds a script caused.
#pragma once

namespace engine {

class AudioPlayer;

class AudioEngine {
  public:
    static AudioPlayer& player();
    static bool hasPlayer();
    // Stops every sound, closes the device and frees the player (at shut-down).
    static void end();
};

}  // namespace engine
