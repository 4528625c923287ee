// The sound engine's switches and rules, seen through the requests the audio player records,
// on SDL's dummy sound driver with small generated sounds and a scratch settings store.
#include "kit/ZonSoundEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Ref.h"
#include "engine/headless/EventRecorder.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/scene/AudioEngine.h"
#include "kit/ZonSettings.h"
#include "tests/engine/io/TempDir.h"

namespace {

// These paths resolve against the one search path that SetUp installs. The recorder gives the same
// text back, so the expected lines spell them out as "playMusic sound/tune.wav loop=1".
const char* const kMusic = "sound/tune.wav";
const char* const kOther = "sound/other.wav";
const char* const kLoop = "sound/loop.wav";
const char* const kTap = "sound/tap.wav";

// Each test gets its own settings store in a scratch directory and a sound engine built on first
// use. The engine, the audio player and the event recorder are shared by the whole process, so
// whatever a test leaves in them has to be undone before the next one starts.
class ZonSoundEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The driver has to be chosen before SDL opens an audio device; the 1 replaces a value
        // already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Counted before the test creates anything, so that TearDown can compare like with like.
        _liveBefore = engine::Ref::liveCount();
        _oldPaths = engine::FileUtils::instance().searchPaths();
        engine::FileUtils::instance().setSearchPaths({TESSEL_KIT_SOUNDS});
        engine::EventRecorder::instance().setEnabled(true);
        _store = std::make_unique<engine::Settings>(_dir.file("settings.plist"));
        // The settings get a plain pointer while the fixture keeps ownership, so TearDown has to
        // take the pointer back before _store is destroyed.
        ZonSettings::setStore(_store.get());
    }
    void TearDown() override {
        // The engine goes first, then the player it sends its requests to. Were the engine kept,
        // the next test would start with this one's switches instead of reading its own store.
        ZonSoundEngine::releaseInstance();
        engine::AudioEngine::end();
        // Drained after both releases, so that no request they record shows up in the next test.
        engine::EventRecorder::instance().take();
        engine::EventRecorder::instance().setEnabled(false);
        ZonSettings::setStore(nullptr);
        engine::FileUtils::instance().setSearchPaths(_oldPaths);
        // Comes last, when the singletons are gone: a higher count means that a test leaked an
        // engine object.
        EXPECT_EQ(engine::Ref::liveCount(), _liveBefore);
    }
    // The sound engine as a fresh start finds it.
    ZonSoundEngine* sound() {
        // Old requests are dropped before the instance exists, so anything its construction asked
        // for would still show in the next requests().
        engine::EventRecorder::instance().take();
        return ZonSoundEngine::getInstance();
    }
    // The requests since the last look, as "call path args".
    static std::vector<std::string> requests() {
        std::vector<std::string> out;
        for (const auto& entry : engine::EventRecorder::instance().take()) {
            std::string line = entry.call;
            for (const std::string& arg : entry.args) {
                // Arguments that the tests do not compare, such as ids, are left out; rfind at
                // position 0 is a starts-with test. A request with no other argument shrinks to
                // its bare name, which is why the tests expect plain "pauseEffect".
                if (arg.rfind("id=", 0) == 0 || arg.rfind("pitch=", 0) == 0 ||
                    arg.rfind("pan=", 0) == 0 || arg.rfind("gain=", 0) == 0 ||
                    arg.rfind("release=", 0) == 0) {
                    continue;
                }
                line += " " + arg;
            }
            out.push_back(line);
        }
        return out;
    }
    using Lines = std::vector<std::string>;
    engine::Settings& store() { return *_store; }

  private:
    // Declared before _store and therefore destroyed after it, so the directory outlives the
    // settings object that uses a file in it.
    TempDir _dir;
    std::unique_ptr<engine::Settings> _store;
    std::vector<std::string> _oldPaths;
    long _liveBefore = 0;
};

TEST_F(ZonSoundEngineTest, AFreshInstallHasEverySwitchOnAndStoredOnesComeBack) {
    ZonSoundEngine* s = sound();
    EXPECT_TRUE(s->isSoundEnable() && s->isBGMEnable() && s->isEffectEnable());
    // Reading the defaults must not write them.
    EXPECT_TRUE(store().values().empty());
    s->setBGMEnable(false);
    s->setEffectEnable(false);
    // Needed for the effects switch, which is not stored when it changes.
    s->saveData();
    // Without the release, sound() would return the same object and the checks would say nothing
    // about the store.
    ZonSoundEngine::releaseInstance();
    s = sound();
    EXPECT_TRUE(s->isSoundEnable());
    EXPECT_FALSE(s->isBGMEnable());
    EXPECT_FALSE(s->isEffectEnable());
}

TEST_F(ZonSoundEngineTest, PlayingMusicThatPlaysChangesNothingEvenTheLoopFlag) {
    ZonSoundEngine* s = sound();
    s->playBgm(kMusic, true);
    EXPECT_EQ(requests(), (Lines{"stopMusic", "playMusic sound/tune.wav loop=1"}));
    // A repeated request is ignored because the music is playing, so the next step means something
    // only if it really is.
    ASSERT_TRUE(engine::AudioEngine::player().isMusicPlaying());
    s->playBgm(kMusic, false);
    EXPECT_EQ(requests(), Lines{});
    EXPECT_TRUE(s->isCurrentMusicLoop());
    s->playBgm(kOther, false);
    EXPECT_EQ(requests(), (Lines{"stopMusic", "playMusic sound/other.wav loop=0"}));
    // An empty name stops the music and clears the current name without asking for a new one.
    s->playBgm("", true);
    EXPECT_EQ(requests(), Lines{"stopMusic"});
    EXPECT_EQ(s->getCurrentMusic(), "");
}

TEST_F(ZonSoundEngineTest, MusicAskedForWhileOffStartsWhenSwitchedOn) {
    // Either switch alone must silence the music, so both go through the same steps.
    for (auto toggle : {&ZonSoundEngine::setSoundEnable, &ZonSoundEngine::setBGMEnable}) {
        ZonSoundEngine* s = sound();
        (s->*toggle)(false);
        // Throws away what switching off recorded.
        requests();
        s->playBgm(kMusic, true);
        EXPECT_EQ(requests(), Lines{"stopMusic"});
        // The name is kept although nothing plays; that is how switching on knows what to start.
        EXPECT_EQ(s->getCurrentMusic(), kMusic);
        (s->*toggle)(true);
        EXPECT_EQ(requests(), (Lines{"stopMusic", "playMusic sound/tune.wav loop=1"}));
        // Both changes were stored.
        EXPECT_TRUE(store().getBool(data_IsSoundEnable, false));
        // Each round turns one switch, yet both keys are read: a stored change writes the other
        // switch too. The default passed is false, so a missing key would fail.
        EXPECT_TRUE(store().getBool(data_IsBGMEnable, false));
        // The second round needs a new engine and player, or music from the first would still be
        // playing.
        ZonSoundEngine::releaseInstance();
        engine::AudioEngine::end();
    }
}

TEST_F(ZonSoundEngineTest, SoundOffStopsTheMusicAndPausesLoopsWhichResumeWhenOn) {
    ZonSoundEngine* s = sound();
    s->playBgm(kMusic, true);
    s->playLoopEffect(kLoop);
    ASSERT_EQ(s->getLoopEffects().size(), 1u);
    const unsigned id = static_cast<unsigned>(s->getLoopEffects().at(kLoop));
    ASSERT_NE(id, 0u);
    requests();

    s->setSoundEnable(false);
    EXPECT_EQ(requests(), (Lines{"stopMusic", "pauseEffect"}));
    EXPECT_FALSE(engine::AudioEngine::player().isMusicPlaying());
    EXPECT_TRUE(engine::AudioEngine::player().isEffectPaused(id));
    EXPECT_FALSE(store().getBool(data_IsSoundEnable, true));
    // The paused loop keeps its entry, so it can be resumed under the same id.
    EXPECT_EQ(s->getLoopEffects().size(), 1u);
    s->playEffect(kTap);
    // Refused and not remembered: no playEffect for it follows when the sound comes back on.
    s->playLoopEffect(kOther);
    EXPECT_EQ(requests(), Lines{});

    s->setSoundEnable(true);
    // The music starts over with a new playMusic, whereas the loop goes on from its pause.
    EXPECT_EQ(requests(), (Lines{"stopMusic", "playMusic sound/tune.wav loop=1", "resumeEffect"}));
    EXPECT_FALSE(engine::AudioEngine::player().isEffectPaused(id));
    EXPECT_TRUE(engine::AudioEngine::player().isMusicPlaying());
}

// The switches decide whether anything can be heard; while nothing can, the player closes its
// device once silent, and switching the sound on brings the music back on a new one.
TEST_F(ZonSoundEngineTest, TheDeviceRestsWhileTheSwitchesLeaveNothingToHear) {
    struct Case {
        bool sound, music, effects, nothingAudible;
    };
    // Nothing is audible when sound is off or when music and effects are both off: {1,0,0} and
    // {0,1,1} give true, {1,0,1} gives false. The rows run on one engine, and the last turns
    // everything on again for the music below.
    const Case cases[] = {
        {true, true, true, false},  {true, false, true, false}, {true, true, false, false},
        {true, false, false, true}, {false, true, true, true},  {true, true, true, false},
    };
    ZonSoundEngine* s = sound();
    engine::AudioPlayer& player = engine::AudioEngine::player();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sound << c.music << c.effects);
        s->setSoundEnable(c.sound);
        s->setBGMEnable(c.music);
        s->setEffectEnable(c.effects);
        EXPECT_EQ(player.nothingAudible(), c.nothingAudible);
    }

    s->playBgm(kMusic, true);
    EXPECT_FALSE(player.closeIfSilent());
    s->setSoundEnable(false);
    EXPECT_TRUE(player.closeIfSilent());
    EXPECT_FALSE(player.isOpen());
    s->setSoundEnable(true);
    EXPECT_TRUE(player.isMusicPlaying());
    EXPECT_FALSE(player.closeIfSilent());

    // A new player (restart) and a new start on a muted store are told too.
    s->setSoundEnable(false);
    s->restart();
    // restart() puts a new player in place, so it is fetched again here; the reference taken above
    // belongs to the old one.
    EXPECT_TRUE(engine::AudioEngine::player().nothingAudible());
    ZonSoundEngine::releaseInstance();
    engine::AudioEngine::end();
    // Called for its effect: the new engine reads the stored "off" and passes it to the new
    // player.
    sound();
    EXPECT_TRUE(engine::AudioEngine::player().nothingAudible());
}

TEST_F(ZonSoundEngineTest, UnchangedSwitchesWriteNothingAndEffectsWaitForASave) {
    ZonSoundEngine* s = sound();
    // The value is already true, so the setter leaves the store alone.
    s->setSoundEnable(true);
    s->setBGMEnable(true);
    EXPECT_TRUE(store().values().empty());
    s->setEffectEnable(false);
    EXPECT_TRUE(store().values().empty());
    s->saveData();
    EXPECT_FALSE(store().getBool(data_IsEffectEnable, true));
    EXPECT_TRUE(store().getBool(data_IsSoundEnable, false));
}

TEST_F(ZonSoundEngineTest, LoopingEffectsOnePerNameOnlyWhileEffectsAreOn) {
    ZonSoundEngine* s = sound();
    s->setEffectEnable(false);
    s->playLoopEffect(kLoop);
    EXPECT_TRUE(s->getLoopEffects().empty());
    s->setEffectEnable(true);
    EXPECT_EQ(requests(), Lines{});  // turning effects on does not start it later

    s->playLoopEffect(kLoop);
    // The name is already in the loop list, so the second call asks for nothing.
    s->playLoopEffect(kLoop);
    EXPECT_EQ(requests(), Lines{"playEffect sound/loop.wav loop=1"});
    s->stopLoopEffect(kTap);
    EXPECT_EQ(requests(), Lines{});
    s->setEffectEnable(false);
    s->setEffectEnable(true);
    // Stopping also drops the entry, so the same name could be started again.
    s->stopLoopEffect(kLoop);
    EXPECT_EQ(requests(), (Lines{"pauseEffect", "resumeEffect", "stopEffect"}));
    EXPECT_TRUE(s->getLoopEffects().empty());

    s->playEffect("");
    s->playEffect(kTap);
    EXPECT_EQ(requests(), Lines{"playEffect sound/tap.wav loop=0"});
}

TEST_F(ZonSoundEngineTest, RestartPlaysTheCurrentMusicOnANewPlayer) {
    ZonSoundEngine* s = sound();
    s->playBgm(kMusic, true);
    requests();
    s->restart();
    // The old player is stopped and shut down before the music is requested, so the request
    // reaches the new one.
    EXPECT_EQ(requests(), (Lines{"stopMusic", "shutDown", "playMusic sound/tune.wav loop=1"}));
    EXPECT_TRUE(engine::AudioEngine::player().isMusicPlaying());
    s->setBGMEnable(false);
    requests();
    s->restart();
    // With music off, restart still replaces the player but starts nothing on it.
    EXPECT_EQ(requests(), (Lines{"stopMusic", "shutDown"}));
}

}  // namespace
