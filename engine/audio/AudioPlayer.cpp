// The audio player: SDL2_mixer channels for effects, one music stream, our own ids
// and pause bookkeeping on top (the mixer reports a paused channel as playing).
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

const int kFirstChannels = 16;
const int kMostChannels = 256;
#ifdef __EMSCRIPTEN__
// The browser streams the music: a page's memory is scarce, and its audio runs apart from
// the page's frames anyway.
const int kMusicChannel = -1;
#else
// The music decoded whole plays here; effects take the channels after it.
const int kMusicChannel = 0;
#endif
const int kFirstEffectChannel = kMusicChannel + 1;
const float kLowestPitch = 0.5f;
const float kHighestPitch = 2.0f;

float clamp01(float v) {
    return std::isnan(v) ? 1.0f : std::min(1.0f, std::max(0.0f, v));
}

int mixerVolume(float v) {
    return static_cast<int>(std::lround(clamp01(v) * MIX_MAX_VOLUME));
}

// Pitches are cached in thousandths; closer to 1 than that plays the file unchanged.
int pitchKey(float pitch) {
    if (std::isnan(pitch)) return 1000;
    pitch = std::min(kHighestPitch, std::max(kLowestPitch, pitch));
    return static_cast<int>(std::lround(pitch * 1000.0f));
}

// Linear resampling of interleaved frames: reading `step` source frames per output
// frame raises the pitch by `step` (and shortens the sound by as much).
template <typename Sample>
void resample(const Sample* in, size_t inFrames, int channels, double step,
              std::vector<uint8_t>& out) {
    size_t outFrames = static_cast<size_t>(static_cast<double>(inFrames) / step);
    out.assign(outFrames * static_cast<size_t>(channels) * sizeof(Sample), 0);
    auto* dst = reinterpret_cast<Sample*>(out.data());
    for (size_t f = 0; f < outFrames; ++f) {
        double pos = static_cast<double>(f) * step;
        size_t i0 = static_cast<size_t>(pos);
        size_t i1 = std::min(i0 + 1, inFrames - 1);
        double t = pos - static_cast<double>(i0);
        for (int c = 0; c < channels; ++c) {
            double a = in[i0 * channels + c], b = in[i1 * channels + c];
            dst[f * channels + c] = static_cast<Sample>(a + (b - a) * t);
        }
    }
}

}  // namespace

AudioPlayer::AudioPlayer() = default;

AudioPlayer::~AudioPlayer() {
    close();
}

std::string AudioPlayer::resolve(const std::string& path) const {
    return resolver_ ? resolver_(path) : path;
}

void AudioPlayer::record(const AudioRequest& request) const {
    if (listener_) listener_(request);
}

void AudioPlayer::reportOnce(const std::string& file, const char* what) {
    if (arriving_) return;
    if (!reported_.insert(file).second) return;
    engine::log("cannot load %s \"%s\": %s", what, file.c_str(), Mix_GetError());
}

std::string AudioPlayer::driverName() const {
    if (!open_) return std::string();
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "";
}

bool AudioPlayer::open() {
    if (open_) return true;
    if (unavailable_) return false;
    auto tryOpen = []() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // 1024 frames (23 ms) keeps a stone's click prompt. The silent driver is heard by
        // nobody, so it gets four times that: its thread then wakes 11 times a second
        // instead of 43, which was most of what a resting window cost without a sound card.
        const char* driver = SDL_GetCurrentAudioDriver();
        const bool silent = driver != nullptr && std::strcmp(driver, "dummy") == 0;
        if (Mix_OpenAudioDevice(44100, MIX_DEFAULT_FORMAT, 2, silent ? 4096 : 1024, nullptr, 0) !=
            0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    };
    // Mixer decoders for MP3; WAV needs none.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        engine::log("no MP3 decoder: %s", Mix_GetError());
    }
    bool ok = tryOpen();
    if (!ok) {
        // No sound card (as on build machines): play silently through SDL's dummy
        // driver, so the game behaves the same, only without sound.
        // Said once: a device closed while nothing could be heard opens again the same way.
        if (!saidSilent_) engine::log("no sound device (%s); playing silently", SDL_GetError());
        saidSilent_ = true;
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ok = tryOpen();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!ok) {
        engine::log("no audio at all (%s); sound requests are ignored", SDL_GetError());
        Mix_Quit();
        unavailable_ = true;
        return false;
    }
    int frequency = 0, outputChannels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &outputChannels);
    // Sounds kept over a rest were converted for the device as it was; another format (a
    // sound card that came or went meanwhile) needs them loaded again.
    if (deviceResting_ &&
        (frequency != frequency_ || format != format_ || outputChannels != outputChannels_)) {
        freeLoaded();
    }
    deviceResting_ = false;
    frequency_ = frequency;
    format_ = format;
    outputChannels_ = outputChannels;
    Mix_AllocateChannels(kFirstChannels);
    channels_.assign(kFirstChannels, Channel());
    if (kMusicChannel >= 0) {
        Mix_Volume(kMusicChannel, mixerVolume(musicVolume_));
    } else {
        Mix_VolumeMusic(mixerVolume(musicVolume_));
    }
    open_ = true;
    return true;
}

void AudioPlayer::freeLoaded() {
    // Mix_FreeChunk stops any channel still reading the chunk; without a device it only frees.
    for (auto& entry : pitched_) Mix_FreeChunk(entry.second->chunk);
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
    for (auto& entry : musicChunks_) Mix_FreeChunk(entry.second);
    for (auto& entry : musics_) Mix_FreeMusic(entry.second);
    pitched_.clear();
    chunks_.clear();
    musicChunks_.clear();
    musics_.clear();
    currentMusic_.clear();
}

void AudioPlayer::close() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (open_ || deviceResting_) freeLoaded();
    if (open_) Mix_CloseAudio();
    if (open_ || deviceResting_) Mix_Quit();
    if (open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    heldMusic_.clear();
    channels_.clear();
    open_ = false;
    unavailable_ = false;
    deviceResting_ = false;
}

void AudioPlayer::closeDevice() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // A streamed music belongs to the device's decoders: it is loaded again when asked for.
    for (auto& entry : musics_) Mix_FreeMusic(entry.second);
    musics_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    channels_.clear();
    open_ = false;
    deviceResting_ = true;
}

bool AudioPlayer::closeIfSilent() {
    if (!open_ || !nothingAudible_) return false;
    // A paused effect counts as playing here: it must resume where it stopped.
    if (Mix_Playing(-1) != 0 || Mix_PlayingMusic() != 0) return false;
    closeDevice();
    return true;
}

Mix_Chunk* AudioPlayer::chunk(const std::string& file) {
    return loadChunk(chunks_, file, "sound");
}

Mix_Chunk* AudioPlayer::loadChunk(std::map<std::string, Mix_Chunk*>& loaded,
                                  const std::string& file, const char* what) {
    auto found = loaded.find(file);
    if (found != loaded.end()) return found->second;
    // Loading through an RWops lets the mixer look at the content, not the name; it decodes
    // the whole file (MP3 too) at the device's format.
    SDL_RWops* rw = file.empty() ? nullptr : SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk == nullptr) {
        if (rw == nullptr) Mix_SetError("no such file");
        reportOnce(file, what);
        return nullptr;
    }
    loaded[file] = chunk;
    return chunk;
}

Mix_Chunk* AudioPlayer::pitchedChunk(const std::string& file, Mix_Chunk* original, float pitch) {
    int key = pitchKey(pitch);
    if (key == 1000) return original;
    auto found = pitched_.find(std::make_pair(file, key));
    if (found != pitched_.end()) return found->second->chunk;
    int sampleBytes = SDL_AUDIO_BITSIZE(format_) / 8;
    if (outputChannels_ <= 0 || sampleBytes <= 0) return original;
    size_t frameBytes = static_cast<size_t>(sampleBytes * outputChannels_);
    size_t frames = original->alen / frameBytes;
    if (frames < 2) return original;
    auto pitched = std::make_unique<Pitched>();
    double step = key / 1000.0;
    if (format_ == AUDIO_S16SYS) {
        resample(reinterpret_cast<const int16_t*>(original->abuf), frames, outputChannels_, step,
                 pitched->samples);
    } else if (format_ == AUDIO_F32SYS) {
        resample(reinterpret_cast<const float*>(original->abuf), frames, outputChannels_, step,
                 pitched->samples);
    } else if (format_ == AUDIO_S32SYS) {
        resample(reinterpret_cast<const int32_t*>(original->abuf), frames, outputChannels_, step,
                 pitched->samples);
    } else {
        return original;
    }
    pitched->chunk =
        Mix_QuickLoad_RAW(pitched->samples.data(), static_cast<Uint32>(pitched->samples.size()));
    if (pitched->chunk == nullptr) return original;
    Mix_Chunk* result = pitched->chunk;
    pitched_[std::make_pair(file, key)] = std::move(pitched);
    return result;
}

Mix_Music* AudioPlayer::music(const std::string& file) {
    auto found = musics_.find(file);
    if (found != musics_.end()) return found->second;
    SDL_RWops* rw = file.empty() ? nullptr : SDL_RWFromFile(file.c_str(), "rb");
    Mix_Music* loaded = rw != nullptr ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (loaded == nullptr) {
        if (rw == nullptr) Mix_SetError("no such file");
        reportOnce(file, "music");
        return nullptr;
    }
    musics_[file] = loaded;
    return loaded;
}

void AudioPlayer::haltMusic() {
    if (kMusicChannel >= 0) {
        Mix_HaltChannel(kMusicChannel);
    } else {
        Mix_HaltMusic();
    }
}

bool AudioPlayer::loadMusic(const std::string& file) {
    if (kMusicChannel >= 0) return loadChunk(musicChunks_, file, "music") != nullptr;
    return music(file) != nullptr;
}

void AudioPlayer::preloadMusic(const std::string& path) {
    if (open()) loadMusic(resolve(path));
    AudioRequest r;
    r.operation = "preloadMusic";
    r.path = path;
    record(r);
}

void AudioPlayer::playMusic(const std::string& path, bool loop) {
    if (open()) {
        std::string file = resolve(path);
        haltMusic();
        heldMusic_.clear();
        const bool loaded = loadMusic(file);
        if (!loaded && arriving_) {
            heldMusic_ = path;
            heldLoop_ = loop;
        }
        if (loaded) {
            // A channel plays once more per loop count (0: once); the music stream plays
            // that many times (1: once); -1 repeats either forever.
            const bool playing = kMusicChannel >= 0
                                     ? Mix_PlayChannel(kMusicChannel, musicChunks_[file],
                                                       loop ? -1 : 0) == kMusicChannel
                                     : Mix_PlayMusic(musics_[file], loop ? -1 : 1) == 0;
            if (playing) {
                currentMusic_ = file;
            } else {
                engine::log("cannot play music \"%s\": %s", file.c_str(), Mix_GetError());
            }
        }
    }
    AudioRequest r;
    r.operation = "playMusic";
    r.path = path;
    r.loop = loop;
    record(r);
}

void AudioPlayer::filesArrived() {
    arriving_ = false;
    if (heldMusic_.empty()) return;
    std::string path = heldMusic_;
    heldMusic_.clear();
    playMusic(path, heldLoop_);
}

void AudioPlayer::stopMusic(bool releaseData) {
    heldMusic_.clear();
    if (open_ || deviceResting_) {
        if (open_) haltMusic();
        if (releaseData && !currentMusic_.empty()) {
            auto found = musics_.find(currentMusic_);
            if (found != musics_.end()) {
                Mix_FreeMusic(found->second);
                musics_.erase(found);
            }
            auto decoded = musicChunks_.find(currentMusic_);
            if (decoded != musicChunks_.end()) {
                Mix_FreeChunk(decoded->second);
                musicChunks_.erase(decoded);
            }
            currentMusic_.clear();
        }
    }
    AudioRequest r;
    r.operation = "stopMusic";
    r.releaseData = releaseData;
    record(r);
}

bool AudioPlayer::isMusicPlaying() const {
    if (!open_) return false;
    if (kMusicChannel >= 0)
        return Mix_Playing(kMusicChannel) != 0 && Mix_Paused(kMusicChannel) == 0;
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void AudioPlayer::setMusicVolume(float volume) {
    musicVolume_ = clamp01(volume);
    if (open_ && kMusicChannel >= 0) Mix_Volume(kMusicChannel, mixerVolume(musicVolume_));
    if (open_ && kMusicChannel < 0) Mix_VolumeMusic(mixerVolume(musicVolume_));
    AudioRequest r;
    r.operation = "setMusicVolume";
    r.volume = volume;
    record(r);
}

int AudioPlayer::channelOf(unsigned id) const {
    if (id == 0) return -1;
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

double AudioPlayer::now() const {
    return clock_ ? clock_() : std::nan("");
}

double AudioPlayer::lengthOf(const Mix_Chunk* chunk) const {
    double frameBytes = SDL_AUDIO_BITSIZE(format_) / 8.0 * outputChannels_;
    if (chunk == nullptr || frameBytes <= 0 || frequency_ <= 0) return 0;
    return chunk->alen / frameBytes / frequency_;
}

bool AudioPlayer::channelPlays(int ch) const {
    if (ch < 0 || Mix_Playing(ch) == 0) return false;
    const Channel& c = channels_[static_cast<size_t>(ch)];
    const double t = now();
    return std::isnan(t) || c.paused || t < c.endsAt;
}

int AudioPlayer::freeChannel() {
    for (size_t i = kFirstEffectChannel; i < channels_.size(); ++i) {
        // A paused channel still counts as playing to the mixer, so it is never
        // handed to another effect.
        const int ch = static_cast<int>(i);
        if (Mix_Playing(ch) == 0) return ch;
        if (!channelPlays(ch)) {
            // Ended on the clock while the silent driver still plays it.
            Mix_HaltChannel(ch);
            channels_[i] = Channel();
            return ch;
        }
    }
    int count = static_cast<int>(channels_.size());
    const int most = kMostChannels + kFirstEffectChannel;
    if (count >= most) return -1;
    int grown = std::min(most, count * 2);
    Mix_AllocateChannels(grown);
    channels_.resize(static_cast<size_t>(grown));
    return count;
}

unsigned AudioPlayer::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                 float gain) {
    unsigned id = 0;
    if (open()) {
        std::string file = resolve(path);
        Mix_Chunk* original = chunk(file);
        Mix_Chunk* sound = original != nullptr ? pitchedChunk(file, original, pitch) : nullptr;
        int ch = sound != nullptr ? freeChannel() : -1;
        if (sound != nullptr && ch < 0) engine::log("all %d sound channels busy", kMostChannels);
        if (ch >= 0) {
            // Volume and panning belong to the channel, so set them before it starts.
            Mix_Volume(ch, mixerVolume(gain));
            float p = std::isnan(pan) ? 0.0f : std::min(1.0f, std::max(-1.0f, pan));
            auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
            auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
            Mix_SetPanning(ch, left, right);
            if (Mix_PlayChannel(ch, sound, loop ? -1 : 0) == ch) {
                id = nextId_++;
                if (nextId_ == 0) nextId_ = 1;
                const double endsAt =
                    loop ? HUGE_VAL : (std::isnan(now()) ? 0 : now() + lengthOf(sound));
                channels_[static_cast<size_t>(ch)] = Channel{id, false, sound, file, endsAt, 0};
            } else {
                engine::log("cannot play sound \"%s\": %s", file.c_str(), Mix_GetError());
            }
        }
    }
    AudioRequest r;
    r.operation = "playEffect";
    r.path = path;
    r.loop = loop;
    r.pitch = pitch;
    r.pan = pan;
    r.gain = gain;
    r.id = id;
    record(r);
    return id;
}

bool AudioPlayer::isEffectPlaying(unsigned id) const {
    return channelPlays(channelOf(id));
}

bool AudioPlayer::isEffectPaused(unsigned id) const {
    int ch = channelOf(id);
    return channelPlays(ch) && channels_[static_cast<size_t>(ch)].paused;
}

void AudioPlayer::pauseEffect(unsigned id) {
    if (isEffectPlaying(id) && !isEffectPaused(id)) {
        int ch = channelOf(id);
        Mix_Pause(ch);
        Channel& c = channels_[static_cast<size_t>(ch)];
        c.paused = true;
        // The rest of it plays after the resume.
        if (!std::isnan(now())) c.left = c.endsAt - now();
    }
    AudioRequest r;
    r.operation = "pauseEffect";
    r.id = id;
    record(r);
}

void AudioPlayer::resumeEffect(unsigned id) {
    if (isEffectPaused(id)) {
        int ch = channelOf(id);
        Mix_Resume(ch);
        Channel& c = channels_[static_cast<size_t>(ch)];
        c.paused = false;
        if (!std::isnan(now())) c.endsAt = now() + c.left;
    }
    AudioRequest r;
    r.operation = "resumeEffect";
    r.id = id;
    record(r);
}

void AudioPlayer::stopEffect(unsigned id) {
    int ch = channelOf(id);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        channels_[static_cast<size_t>(ch)] = Channel();
    }
    AudioRequest r;
    r.operation = "stopEffect";
    r.id = id;
    record(r);
}

void AudioPlayer::preloadEffect(const std::string& path) {
    if (open()) chunk(resolve(path));
    AudioRequest r;
    r.operation = "preloadEffect";
    r.path = path;
    record(r);
}

void AudioPlayer::unloadEffect(const std::string& path) {
    if (open_ || deviceResting_) {
        std::string file = resolve(path);
        // A chunk must not be freed while a channel still reads it.
        for (size_t i = 0; i < channels_.size(); ++i) {
            if (channels_[i].path == file && channels_[i].chunk != nullptr) {
                Mix_HaltChannel(static_cast<int>(i));
                channels_[i] = Channel();
            }
        }
        for (auto it = pitched_.begin(); it != pitched_.end();) {
            if (it->first.first == file) {
                Mix_FreeChunk(it->second->chunk);
                it = pitched_.erase(it);
            } else {
                ++it;
            }
        }
        auto found = chunks_.find(file);
        if (found != chunks_.end()) {
            Mix_FreeChunk(found->second);
            chunks_.erase(found);
        }
        reported_.erase(file);
    }
    AudioRequest r;
    r.operation = "unloadEffect";
    r.path = path;
    record(r);
}

void AudioPlayer::shutDown() {
    close();
    AudioRequest r;
    r.operation = "shutDown";
    record(r);
}

}  // namespace engine
