// The one way the game makes sound: music and effects through the engine's audio player,
// behind three stored switches (all sound, music, effects), with looping effects by name.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Ref.h"

// Keys of the three switches in the settings store.
constexpr const char* data_IsSoundEnable = "dalfkalkdga1dlenable";
constexpr const char* data_IsBGMEnable = "datdajfkladhbe2kjahgyuenable";
constexpr const char* data_IsEffectEnable = "datebfakkedh3dgeldenable";

class ZonSoundEngine : public engine::Ref {
  public:
    // Made on the first call, with the switches read from the store.
    static ZonSoundEngine* getInstance();
    static void releaseInstance();

    void readData();
    // Writes the three switches (sound, music, effects), then flushes the store.
    void saveData();

    // Plays name unless it already plays; with sound or music off it only remembers name
    // and loop, so that switching on starts it. An empty name stops the music.
    void playBgm(const std::string& name, bool loop);
    void stopBgm();
    void setBgmVolume(float volume);
    void preloadBgMusic(const std::string& name);

    void playEffect(const std::string& name);
    // One looping instance per name, while sound and effects are on.
    void playLoopEffect(const std::string& name);
    void stopLoopEffect(const std::string& name);
    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);

    // The master and music switches are stored at once when they change; the effects switch
    // only with the next saveData.
    void setSoundEnable(bool on);
    void setBGMEnable(bool on);
    void setEffectEnable(bool on);
    bool isSoundEnable() const { return _soundEnabled; }
    bool isBGMEnable() const { return _musicEnabled; }
    bool isEffectEnable() const { return _effectsEnabled; }

    // A new audio player, with the current music started again on it.
    void restart();

    const std::string& getCurrentMusic() const { return _currentMusic; }
    bool isCurrentMusicLoop() const { return _currentMusicLoops; }
    const std::map<std::string, int32_t>& getLoopEffects() const { return _loopEffects; }

  protected:
    ZonSoundEngine();
    ~ZonSoundEngine() override = default;

  private:
    // Tells the player whether the switches leave anything to be heard.
    void tellAudible();

    bool _soundEnabled = true;
    bool _musicEnabled = true;
    bool _effectsEnabled = true;
    std::string _currentMusic;
    bool _currentMusicLoops = false;
    std::map<std::string, int32_t> _loopEffects;
};
