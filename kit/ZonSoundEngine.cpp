// The sound switches and their rules over the engine's audio player.
#include "kit/ZonSoundEngine.h"

#include <new>

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/AudioEngine.h"
#include "kit/ZonSettings.h"

namespace {

// Filters the game's music and effect requests through three switches before they reach the
// engine's player. The switches are read when the single instance is built. The wanted music and
// its loop flag are remembered even while muted, so the setters can start it later through
// playBgm. Looping effects are tracked by name with the player's id, which stopping, pausing and
// resuming need. After a switch changes, the player is also told whether anything can still be
// heard.
ZonSoundEngine* s_instance = nullptr;

engine::AudioPlayer& player() {
    return engine::AudioEngine::player();
}

}  // namespace

ZonSoundEngine* ZonSoundEngine::getInstance() {
    if (!s_instance) s_instance = new (std::nothrow) ZonSoundEngine();
    return s_instance;
}

void ZonSoundEngine::releaseInstance() {
    if (!s_instance) return;
    ZonSoundEngine* old = s_instance;
    // Cleared before the release, so the static pointer never refers to an object that may already
    // be gone.
    s_instance = nullptr;
    old->release();
}

ZonSoundEngine::ZonSoundEngine() {
    readData();
}

void ZonSoundEngine::readData() {
    engine::Settings& store = ZonSettings::store();
    // A switch that was never stored counts as on.
    _soundEnabled = store.getBool(data_IsSoundEnable, true);
    _musicEnabled = store.getBool(data_IsBGMEnable, true);
    _effectsEnabled = store.getBool(data_IsEffectEnable, true);
    tellAudible();
}

void ZonSoundEngine::tellAudible() {
    // With nothing to be heard the player may close its device once the last sound ends
    // (the tap that switched the sound off), instead of mixing silence all the while.
    player().setNothingAudible(!_soundEnabled || (!_musicEnabled && !_effectsEnabled));
}

void ZonSoundEngine::saveData() {
    engine::Settings& store = ZonSettings::store();
    store.setBool(data_IsSoundEnable, _soundEnabled);
    store.setBool(data_IsBGMEnable, _musicEnabled);
    store.setBool(data_IsEffectEnable, _effectsEnabled);
    store.flush();
}

void ZonSoundEngine::playBgm(const std::string& name, bool loop) {
    // An empty name also forgets the remembered music, so switching sound on later starts nothing.
    if (name.empty()) {
        player().stopMusic(false);
        _currentMusic.clear();
        _currentMusicLoops = loop;
        return;
    }
    // Already playing: not restarted, and its loop flag stays.
    if (name == _currentMusic && player().isMusicPlaying()) return;
    // Reached for a new name, or for the same name when it is no longer playing, such as after
    // stopBgm.
    player().stopMusic(false);
    if (_soundEnabled && _musicEnabled) player().playMusic(name, loop);
    // Remembered whether or not it was played. The setters pass _currentMusic itself as name, so
    // this can be a self-assignment, which leaves the string unchanged.
    _currentMusic = name;
    _currentMusicLoops = loop;
}

void ZonSoundEngine::stopBgm() {
    // The remembered name stays, so turning sound or music off and on again starts this music
    // anew.
    player().stopMusic(false);
}

void ZonSoundEngine::setBgmVolume(float volume) {
    player().setMusicVolume(volume);
}

void ZonSoundEngine::preloadBgMusic(const std::string& name) {
    player().preloadMusic(name);
}

void ZonSoundEngine::playEffect(const std::string& name) {
    if (name.empty() || !_soundEnabled || !_effectsEnabled) return;
    player().playEffect(name, false, 1.0f, 0.0f, 1.0f);
}

void ZonSoundEngine::playLoopEffect(const std::string& name) {
    if (name.empty() || !_soundEnabled || !_effectsEnabled) return;
    // A name stays in the map until stopLoopEffect, even while its effect is paused, so a repeated
    // call does not start a second instance whose id would overwrite the first.
    if (_loopEffects.count(name)) return;
    unsigned id = player().playEffect(name, true, 1.0f, 0.0f, 1.0f);
    _loopEffects[name] = static_cast<int32_t>(id);
}

void ZonSoundEngine::stopLoopEffect(const std::string& name) {
    auto it = _loopEffects.find(name);
    if (it == _loopEffects.end()) return;
    player().stopEffect(static_cast<unsigned>(it->second));
    _loopEffects.erase(it);
}

void ZonSoundEngine::preloadEffect(const std::string& name) {
    player().preloadEffect(name);
}

void ZonSoundEngine::unloadEffect(const std::string& name) {
    player().unloadEffect(name);
}

void ZonSoundEngine::setSoundEnable(bool on) {
    if (on == _soundEnabled) return;
    // Set before playBgm is called below, because playBgm reads the switch and would otherwise
    // only remember the music.
    _soundEnabled = on;
    if (on) {
        // The music was stopped, not paused, so it starts again from the beginning.
        if (!_currentMusic.empty()) playBgm(_currentMusic, _currentMusicLoops);
        for (const auto& entry : _loopEffects) {
            player().resumeEffect(static_cast<unsigned>(entry.second));
        }
    } else {
        player().stopMusic(false);
        for (const auto& entry : _loopEffects) {
            player().pauseEffect(static_cast<unsigned>(entry.second));
        }
    }
    tellAudible();
    saveData();
}

void ZonSoundEngine::setBGMEnable(bool on) {
    if (on == _musicEnabled) return;
    _musicEnabled = on;
    if (on) {
        // With the master switch still off, playBgm plays nothing here; setSoundEnable starts the
        // music later.
        if (!_currentMusic.empty()) playBgm(_currentMusic, _currentMusicLoops);
    } else {
        player().stopMusic(false);
    }
    tellAudible();
    saveData();
}

void ZonSoundEngine::setEffectEnable(bool on) {
    _effectsEnabled = on;
    tellAudible();
    for (const auto& entry : _loopEffects) {
        if (on) {
            player().resumeEffect(static_cast<unsigned>(entry.second));
        } else {
            player().pauseEffect(static_cast<unsigned>(entry.second));
        }
    }
}

void ZonSoundEngine::restart() {
    player().stopMusic(false);
    engine::AudioEngine::end();
    // The audible state has to be told again, since the player that heard it earlier was ended
    // above.
    tellAudible();
    if (_soundEnabled && _musicEnabled && !_currentMusic.empty()) {
        player().playMusic(_currentMusic, _currentMusicLoops);
    }
}
