// The audio player on SDL's dummy driver: bad files are ignored, both formats load,
// pause and stop follow our ids, and a shut-down player starts again on next use.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "tests/engine/HeadlessDrivers.h"

namespace engine {
namespace {

std::string fixture(const char* name) {
    return std::string(TESSEL_AUDIO_FIXTURES "/") + name;
}

// The mixer channel that plays `chunk` length, or -1; looked up through the mixer
// itself so the test does not depend on the player's insides.
int channelPlaying(Uint32 minLength, Uint32 maxLength) {
    int count = Mix_AllocateChannels(-1);
    for (int i = 0; i < count; ++i) {
        Mix_Chunk* c = Mix_Playing(i) ? Mix_GetChunk(i) : nullptr;
        if (c != nullptr && c->alen >= minLength && c->alen <= maxLength) return i;
    }
    return -1;
}

TEST(AudioPlayerTest, MissingOrUnreadableFilesAreLoggedOnceAndIgnored) {
    const std::string cases[] = {
        fixture("no_such_sound.wav"),
        fixture("garbage.wav"),
        TESSEL_AUDIO_FIXTURES,  // a directory
        "",
    };
    AudioPlayer player;
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        testing::internal::CaptureStderr();
        EXPECT_EQ(player.playEffect(path), 0u);
        EXPECT_EQ(player.playEffect(path, true), 0u);
        player.preloadEffect(path);
        player.unloadEffect(path);
        std::string log = testing::internal::GetCapturedStderr();
        size_t first = log.find("cannot load sound");
        ASSERT_NE(first, std::string::npos) << log;
        EXPECT_EQ(log.find("cannot load sound", first + 1), std::string::npos) << log;

        testing::internal::CaptureStderr();
        player.playMusic(path, true);
        EXPECT_FALSE(player.isMusicPlaying());
        player.stopMusic(true);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot load music"),
                  std::string::npos);
    }
    // The player still works after all that.
    EXPECT_NE(player.playEffect(fixture("tone.wav")), 0u);
}

// A browser fetches the sounds after the first screen: until they arrive nothing is logged,
// and the music asked for in the meantime starts when they do, unless it was stopped.
TEST(AudioPlayerTest, MusicAskedForBeforeItsFileArrivesStartsWhenItDoes) {
    struct Case {
        const char* name;
        bool stopBeforeArrival;
        bool playsAfter;
    };
    const Case cases[] = {{"asked for, then arrives", false, true},
                          {"asked for and stopped before it arrives", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char dir[] = "/tmp/tessel-arriving-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        const std::string music = std::string(dir) + "/bgm.mp3";
        const std::string effect = std::string(dir) + "/tap.wav";
        AudioPlayer player;
        player.setFilesArriving(true);
        testing::internal::CaptureStderr();
        player.playMusic(music, true);
        EXPECT_EQ(player.playEffect(effect), 0u);
        EXPECT_FALSE(player.isMusicPlaying());
        if (c.stopBeforeArrival) player.stopMusic();
        SDL_RWops* in = SDL_RWFromFile(fixture("tone.mp3").c_str(), "rb");
        ASSERT_NE(in, nullptr);
        size_t size = 0;
        void* bytes = SDL_LoadFile_RW(in, &size, 1);
        SDL_RWops* out = SDL_RWFromFile(music.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(SDL_RWwrite(out, bytes, size, 1), 1u);
        SDL_RWclose(out);
        SDL_free(bytes);
        player.filesArrived();
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("cannot"), std::string::npos) << log;
        EXPECT_EQ(player.isMusicPlaying(), c.playsAfter);
        // Arrived: a file still missing is an error again.
        testing::internal::CaptureStderr();
        EXPECT_EQ(player.playEffect(effect), 0u);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot load sound"),
                  std::string::npos);
        player.shutDown();
        std::remove(music.c_str());
        rmdir(dir);
    }
}

TEST(AudioPlayerTest, WavAndMp3LoadWhateverTheirName) {
    for (const char* name : {"tone.wav", "tone.mp3", "tone_mp3.bin"}) {
        SCOPED_TRACE(name);
        AudioPlayer player;
        testing::internal::CaptureStderr();
        unsigned id = player.playEffect(fixture(name), true);
        player.playMusic(fixture(name), true);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("cannot"), std::string::npos) << log;
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(player.isEffectPlaying(id));
        EXPECT_TRUE(player.isMusicPlaying());
        player.stopMusic();
        EXPECT_FALSE(player.isMusicPlaying());
        // Stopped without releasing: plays again from the cache.
        player.playMusic(fixture(name), true);
        EXPECT_TRUE(player.isMusicPlaying());
    }
}

TEST(AudioPlayerTest, PauseAndResumeFollowOurOwnBookkeeping) {
    AudioPlayer player;
    unsigned a = player.playEffect(fixture("tone.wav"), true);
    ASSERT_NE(a, 0u);
    EXPECT_FALSE(player.isEffectPaused(a));

    player.pauseEffect(a);
    EXPECT_TRUE(player.isEffectPaused(a));
    EXPECT_TRUE(player.isEffectPlaying(a));  // paused still counts as playing
    player.pauseEffect(a);
    EXPECT_TRUE(player.isEffectPaused(a));

    // A paused effect keeps its channel: the next one gets another.
    unsigned b = player.playEffect(fixture("tone.wav"), true);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(player.isEffectPaused(a));
    EXPECT_FALSE(player.isEffectPaused(b));

    player.resumeEffect(a);
    EXPECT_FALSE(player.isEffectPaused(a));
    EXPECT_TRUE(player.isEffectPlaying(a));
    player.resumeEffect(a);
    EXPECT_TRUE(player.isEffectPlaying(a));

    player.pauseEffect(a);
    player.stopEffect(a);
    EXPECT_FALSE(player.isEffectPlaying(a));
    EXPECT_FALSE(player.isEffectPaused(a));
    player.resumeEffect(a);
    EXPECT_FALSE(player.isEffectPlaying(a));
    EXPECT_TRUE(player.isEffectPlaying(b));
}

TEST(AudioPlayerTest, StaleIdsLeaveTheNextEffectOnTheirChannelAlone) {
    AudioPlayer player;
    unsigned a = player.playEffect(fixture("tone.wav"), true);
    player.stopEffect(a);
    // The freed channel goes to the next effect; the old id must not reach it.
    unsigned b = player.playEffect(fixture("tone.wav"), true);
    ASSERT_NE(b, 0u);
    player.pauseEffect(a);
    EXPECT_FALSE(player.isEffectPaused(b));
    player.stopEffect(a);
    EXPECT_TRUE(player.isEffectPlaying(b));
    player.stopEffect(0);
    player.stopEffect(12345);
    EXPECT_TRUE(player.isEffectPlaying(b));

    // Ids stay distinct, also when more effects play at once than there are channels.
    std::set<unsigned> ids{a, b};
    for (int i = 0; i < 40; ++i) {
        unsigned id = player.playEffect(fixture("tone.wav"), true);
        ASSERT_NE(id, 0u);
        EXPECT_TRUE(ids.insert(id).second) << id;
    }
    for (unsigned id : ids) {
        EXPECT_EQ(player.isEffectPlaying(id), id != a) << id;
    }
}

// Headless runs: the silent driver plays in real time, frames pass on a virtual clock many
// times faster. With that clock given, an effect ends when its length (0.2 s) has passed on
// it, loops never do, and a paused one goes on for what was left of it.
TEST(AudioPlayerTest, OnAClockEffectsEndByItAndFreeTheirChannels) {
    AudioPlayer player;
    double now = 100;
    player.setClock([&now] { return now; });
    unsigned tone = player.playEffect(fixture("tone.wav"));
    unsigned loop = player.playEffect(fixture("tone.wav"), true);
    unsigned paused = player.playEffect(fixture("tone.wav"));
    ASSERT_TRUE(tone && loop && paused);
    now += 0.15;
    EXPECT_TRUE(player.isEffectPlaying(tone));
    player.pauseEffect(paused);  // 0.05 s of it left
    now += 0.1;
    EXPECT_FALSE(player.isEffectPlaying(tone));
    EXPECT_TRUE(player.isEffectPlaying(loop));
    EXPECT_TRUE(player.isEffectPaused(paused));
    now += 100;
    EXPECT_TRUE(player.isEffectPaused(paused));
    player.resumeEffect(paused);
    now += 0.04;
    EXPECT_TRUE(player.isEffectPlaying(paused));
    now += 0.02;
    EXPECT_FALSE(player.isEffectPlaying(paused));

    // A full board's worth of effects, one a frame (1/60 s): their channels come free
    // again long before the mixer's limit, so none is dropped.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 600; ++i) {
        ASSERT_NE(player.playEffect(fixture("tone.wav")), 0u) << i;
        now += 1.0 / 60;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("channels busy"), std::string::npos);
    EXPECT_TRUE(player.isEffectPlaying(loop));
    EXPECT_LE(Mix_AllocateChannels(-1), 32);
}

TEST(AudioPlayerTest, PitchResamplesAndGainSetsTheChannelVolume) {
    AudioPlayer player;
    unsigned first = player.playEffect(fixture("tone.wav"), true);
    ASSERT_NE(first, 0u);
    int plain = channelPlaying(1, 1u << 30);
    ASSERT_GE(plain, 0);
    Uint32 length = Mix_GetChunk(plain)->alen;
    player.stopEffect(first);
    player.shutDown();

    struct Case {
        float pitch, gain, pan;
        double lengthFactor;
        int volume;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 0.0f, 1.0, MIX_MAX_VOLUME},
        {2.0f, 0.5f, -1.0f, 0.5, MIX_MAX_VOLUME / 2},
        {0.5f, 0.25f, 1.0f, 2.0, MIX_MAX_VOLUME / 4},
        {8.0f, 2.0f, 0.5f, 0.5, MIX_MAX_VOLUME},  // pitch and gain are clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        unsigned id = player.playEffect(fixture("tone.wav"), true, c.pitch, c.pan, c.gain);
        ASSERT_NE(id, 0u);
        auto expected = static_cast<Uint32>(length * c.lengthFactor);
        int ch = channelPlaying(expected - 64, expected + 64);
        ASSERT_GE(ch, 0);
        EXPECT_EQ(Mix_Volume(ch, -1), c.volume);
        player.stopEffect(id);
    }
}

TEST(AudioPlayerTest, ShutDownFreesEverythingAndTheNextUseStartsAgain) {
    AudioPlayer player;
    player.setMusicVolume(0.25f);
    player.playMusic(fixture("tone.mp3"), true);
    unsigned a = player.playEffect(fixture("tone.wav"), true);
    ASSERT_TRUE(player.isOpen());
    EXPECT_EQ(player.driverName(), "dummy");

    player.shutDown();
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.isMusicPlaying());
    EXPECT_FALSE(player.isEffectPlaying(a));
    player.stopEffect(a);  // harmless on a closed player
    player.stopMusic();

    unsigned b = player.playEffect(fixture("tone.wav"), true);
    EXPECT_TRUE(player.isOpen());
    EXPECT_NE(b, 0u);
    EXPECT_NE(b, a);
    EXPECT_TRUE(player.isEffectPlaying(b));
    player.playMusic(fixture("tone.mp3"), true);
    EXPECT_TRUE(player.isMusicPlaying());
    EXPECT_FLOAT_EQ(player.musicVolume(), 0.25f);
    player.stopEffect(b);
    const int music = channelPlaying(1, 1u << 30);
    ASSERT_GE(music, 0);
    EXPECT_EQ(Mix_Volume(music, -1), MIX_MAX_VOLUME / 4);
}

// The music plays from memory on the mixer's channels: once, or round and round. The silent
// driver plays in real time, so this waits for the single play to end (its length, long
// before the limit) and then lets the looping one run twice as long.
TEST(AudioPlayerTest, MusicPlaysOnceOrLoopsForever) {
    using Clock = std::chrono::steady_clock;
    AudioPlayer player;
    player.playMusic(fixture("tone.mp3"), false);
    ASSERT_TRUE(player.isMusicPlaying());
    const Clock::time_point start = Clock::now();
    while (player.isMusicPlaying() && Clock::now() - start < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(player.isMusicPlaying());
    const Clock::duration once = Clock::now() - start;
    player.playMusic(fixture("tone.mp3"), true);
    std::this_thread::sleep_for(2 * once + std::chrono::milliseconds(100));
    EXPECT_TRUE(player.isMusicPlaying());
}

// With nothing to be heard (the game's switches) the device closes once the last sound has
// ended, a paused one included, and the next sound opens it again, volumes kept.
TEST(AudioPlayerTest, WithNothingAudibleTheDeviceClosesOnceSilentAndOpensForTheNextSound) {
    AudioPlayer player;
    player.setMusicVolume(0.5f);
    const unsigned loop = player.playEffect(fixture("tone.wav"), true);
    ASSERT_NE(loop, 0u);
    player.stopEffect(loop);
    EXPECT_FALSE(player.closeIfSilent());  // audible: stays open
    EXPECT_TRUE(player.isOpen());

    player.setNothingAudible(true);
    const unsigned paused = player.playEffect(fixture("tone.wav"), true);
    player.pauseEffect(paused);
    EXPECT_FALSE(player.closeIfSilent());
    EXPECT_TRUE(player.isEffectPaused(paused));
    player.stopEffect(paused);
    EXPECT_TRUE(player.closeIfSilent());
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.closeIfSilent());
    EXPECT_FALSE(player.isEffectPlaying(paused));
    player.stopMusic();  // harmless while closed

    player.playMusic(fixture("tone.mp3"), true);
    EXPECT_TRUE(player.isOpen());
    EXPECT_TRUE(player.isMusicPlaying());
    EXPECT_FALSE(player.closeIfSilent());
    const int music = channelPlaying(1, 1u << 30);
    ASSERT_GE(music, 0);
    EXPECT_EQ(Mix_Volume(music, -1), MIX_MAX_VOLUME / 2);
    player.stopMusic();
    EXPECT_TRUE(player.closeIfSilent());

    // Sounds loaded before a rest play after it, and go when unloaded or shut down meanwhile.
    const unsigned next = player.playEffect(fixture("tone.wav"), true);
    EXPECT_NE(next, 0u);
    EXPECT_NE(next, paused);
    EXPECT_TRUE(player.isEffectPlaying(next));
    player.stopEffect(next);
    EXPECT_TRUE(player.closeIfSilent());
    player.unloadEffect(fixture("tone.wav"));
    player.stopMusic(true);
    player.shutDown();
    EXPECT_NE(player.playEffect(fixture("tone.wav")), 0u);
    player.playMusic(fixture("tone.mp3"), false);
    EXPECT_TRUE(player.isMusicPlaying());
}

TEST(AudioPlayerTest, WithoutAWorkingDriverItFallsBackToTheSilentOne) {
    const char* before = getenv("SDL_AUDIODRIVER");
    std::string saved = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        AudioPlayer player;
        testing::internal::CaptureStderr();
        unsigned id = player.playEffect(fixture("tone.wav"), true);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(id, 0u);
        EXPECT_EQ(player.driverName(), "dummy");
        EXPECT_NE(log.find("playing silently"), std::string::npos) << log;
        // Closed while nothing could be heard, it opens the silent one again without a word.
        player.setNothingAudible(true);
        player.stopEffect(id);
        ASSERT_TRUE(player.closeIfSilent());
        testing::internal::CaptureStderr();
        EXPECT_NE(player.playEffect(fixture("tone.wav")), 0u);
        log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(player.driverName(), "dummy");
        EXPECT_EQ(log.find("playing silently"), std::string::npos) << log;
    }
    if (before != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

TEST(AudioPlayerTest, TheListenerHearsEveryRequest) {
    AudioPlayer player;
    std::vector<std::string> heard;
    player.setListener([&](const AudioRequest& r) {
        heard.push_back(r.operation + " " + r.path + " [" + r.arguments() + "] " +
                        std::to_string(r.id));
    });
    player.setPathResolver([](const std::string& name) { return fixture(name.c_str()); });
    player.preloadMusic("tone.mp3");
    player.playMusic("tone.mp3", true);
    player.setMusicVolume(0.5f);
    player.preloadEffect("tone.wav");
    unsigned id = player.playEffect("tone.wav", true, 1.0f, 0.0f, 1.0f);
    player.pauseEffect(id);
    player.resumeEffect(id);
    player.stopEffect(id);
    unsigned none = player.playEffect("missing.wav");
    player.unloadEffect("tone.wav");
    player.stopMusic(false);
    player.shutDown();
    std::string sid = std::to_string(id);
    const std::vector<std::string> expected = {
        "preloadMusic tone.mp3 [] 0",
        "playMusic tone.mp3 [loop=1] 0",
        "setMusicVolume  [volume=0.5] 0",
        "preloadEffect tone.wav [] 0",
        "playEffect tone.wav [loop=1 pitch=1 pan=0 gain=1] " + sid,
        "pauseEffect  [] " + sid,
        "resumeEffect  [] " + sid,
        "stopEffect  [] " + sid,
        "playEffect missing.wav [loop=0 pitch=1 pan=0 gain=1] 0",
        "unloadEffect tone.wav [] 0",
        "stopMusic  [release=0] 0",
        "shutDown  [] 0",
    };
    EXPECT_EQ(none, 0u);
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace engine
