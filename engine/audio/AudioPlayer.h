// Background music and sound effects on SDL2_mixer. The device opens on first use and
// falls back to SDL's silent dummy driver when no sound card answers; a missing or
// unreadable file is logged and ignored. Main thread only.
//
// Outside the browser the music is decoded whole when first played and loops from memory on
// a channel of its own: decoding it a buffer at a time while it plays cost the mixer's thread
// more than all the rest of an idle game's work together.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioRequest.h"

namespace engine {

class AudioPlayer {
  public:
    using Listener = std::function<void(const AudioRequest&)>;
    using PathResolver = std::function<std::string(const std::string&)>;
    // The game's clock in seconds, or NaN while the mixer's own playing decides.
    using Clock = std::function<double()>;

    AudioPlayer();
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Told about every request after it ran, with the id it returned; the questions
    // (is-playing, volume) are not requests and are not reported.
    void setListener(Listener listener) { listener_ = std::move(listener); }
    // Turns the game's names ("sound/bgm_1.mp3") into file paths; names are used as
    // they are until one is set.
    void setPathResolver(PathResolver resolver) { resolver_ = std::move(resolver); }
    // Headless runs play on the silent driver in real time while their frames run on a
    // virtual clock, far faster: with this clock set, an effect that does not loop has
    // ended once its length has passed on that clock, and its channel is free again.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    void preloadMusic(const std::string& path);
    // Replaces whatever music plays; loop repeats it forever.
    void playMusic(const std::string& path, bool loop);
    // releaseData also frees the stopped music, so the next play loads it again.
    void stopMusic(bool releaseData = false);
    bool isMusicPlaying() const;
    // 0 (silent) to 1 (full); kept across a shut-down.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    // Starts an effect and returns its id, never 0; 0 means nothing plays (missing or
    // unreadable file, no device). pitch 1 plays the file as it is; other pitches
    // (0.5 to 2) resample it, changing speed with it. pan -1 is left, 1 right; gain
    // 0 to 1 scales this one playing.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    // Ids of effects that have ended (or were stopped) are ignored, also when their
    // channel now plays another effect.
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void preloadEffect(const std::string& path);
    // Stops the effect's playing copies and frees its data.
    void unloadEffect(const std::string& path);
    // True from play until it ends or is stopped, paused or not.
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;

    // While files are still arriving (a browser fetches the sounds after the first screen
    // is drawn), a missing file is expected: it is not logged, effects asked for are skipped
    // and the last music asked for (unless stopped since) starts once filesArrived() runs.
    void setFilesArriving(bool arriving) { arriving_ = arriving; }
    bool filesArriving() const { return arriving_; }
    void filesArrived();

    // Stops everything, frees everything loaded and closes the device; the next
    // request opens it again.
    void shutDown();
    // The game's switches leave nothing to be heard (sound off, or music and effects both
    // off): closeIfSilent may then close the device. Not a request; not reported.
    void setNothingAudible(bool nothing) { nothingAudible_ = nothing; }
    bool nothingAudible() const { return nothingAudible_; }
    // While nothing is audible and nothing plays or is paused, closes the device (its
    // thread mixes silence many times a second otherwise), keeping what is loaded and the
    // volumes; the next request that plays opens it again. True when it closed it. Called
    // by a window's loop; headless runs never call it.
    bool closeIfSilent();
    bool isOpen() const { return open_; }
    // The SDL audio driver in use ("dummy" when it fell back); empty while closed.
    std::string driverName() const;

  private:
    struct Channel {
        unsigned id = 0;
        bool paused = false;
        Mix_Chunk* chunk = nullptr;
        std::string path;  // resolved
        // On the clock (setClock): when the effect ends, or what was left of it while it is
        // paused; infinite for a loop.
        double endsAt = 0;
        double left = 0;
    };
    struct Pitched {
        std::vector<uint8_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    bool open();
    void close();
    // Closes the device but keeps the loaded sounds for the next open (see closeIfSilent).
    void closeDevice();
    void freeLoaded();
    std::string resolve(const std::string& path) const;
    Mix_Chunk* chunk(const std::string& file);
    Mix_Chunk* loadChunk(std::map<std::string, Mix_Chunk*>& loaded, const std::string& file,
                         const char* what);
    void haltMusic();
    bool loadMusic(const std::string& file);
    Mix_Chunk* pitchedChunk(const std::string& file, Mix_Chunk* original, float pitch);
    Mix_Music* music(const std::string& file);
    int channelOf(unsigned id) const;
    int freeChannel();
    // The clock's time, NaN without one.
    double now() const;
    // The length of a chunk in seconds at the device's format.
    double lengthOf(const Mix_Chunk* chunk) const;
    // Channel ch still plays: for the mixer and, with a clock, on the clock too.
    bool channelPlays(int ch) const;
    void reportOnce(const std::string& file, const char* what);
    void record(const AudioRequest& request) const;

    Listener listener_;
    PathResolver resolver_;
    Clock clock_;
    bool open_ = false;
    bool unavailable_ = false;  // no device at all, not even the dummy one
    int frequency_ = 0;
    uint16_t format_ = 0;
    int outputChannels_ = 0;
    std::vector<Channel> channels_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Pitched>> pitched_;
    std::map<std::string, Mix_Music*> musics_;
    // Outside the browser: each music decoded whole, at the device's format.
    std::map<std::string, Mix_Chunk*> musicChunks_;
    bool nothingAudible_ = false;
    // Closed by closeIfSilent with the sounds still loaded at this format.
    bool deviceResting_ = false;
    bool saidSilent_ = false;
    std::string currentMusic_;
    bool arriving_ = false;
    std::string heldMusic_;  // the game's name of the music asked for before it arrived
    bool heldLoop_ = false;
    std::set<std::string> reported_;
    unsigned nextId_ = 1;
    float musicVolume_ = 1.0f;
};

}  // namespace engine
