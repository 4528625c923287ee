// The shared audio player reports every request to the event recorder, even for a sound
// file that is missing (which is logged and plays nothing).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioPlayer.h"
#include "engine/headless/EventRecorder.h"
#include "engine/scene/AudioEngine.h"

namespace engine {
namespace {

TEST(AudioEngineTest, RequestsGoToTheRecorder) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EventRecorder& recorder = EventRecorder::instance();
    recorder.setEnabled(true);
    recorder.take();
    AudioPlayer& player = AudioEngine::player();
    unsigned id = player.playEffect("sound/no_such_effect.wav", false, 1.0f, 0.0f, 0.5f);
    EXPECT_EQ(id, 0u);
    player.playMusic("sound/no_such_music.mp3", true);
    player.stopEffect(7);
    std::vector<EventRecorder::Entry> events = recorder.take();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, "sound");
    EXPECT_EQ(events[0].call, "playEffect");
    EXPECT_EQ(events[0].args, (std::vector<std::string>{"sound/no_such_effect.wav", "loop=0",
                                                        "pitch=1", "pan=0", "gain=0.5", "id=0"}));
    EXPECT_EQ(events[1].call, "playMusic");
    EXPECT_EQ(events[1].args, (std::vector<std::string>{"sound/no_such_music.mp3", "loop=1"}));
    EXPECT_EQ(events[2].call, "stopEffect");
    EXPECT_EQ(events[2].args, (std::vector<std::string>{"id=7"}));
    AudioEngine::end();
    EXPECT_FALSE(AudioEngine::hasPlayer());
    recorder.setEnabled(false);
}

}  // namespace
}  // namespace engine
