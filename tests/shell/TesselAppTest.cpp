// The application delegate: the design-resolution policy by the frame's shape, and the frame
// loop stopped while the app is in the background (the splash waits for the player's return).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/headless/LaunchOptions.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Language.h"
#include "engine/scene/Director.h"
#include "shell/TesselApp.h"
#include "tests/engine/io/TempDir.h"

using namespace engine;

namespace {

// Two tests drive TesselApp without a real window. The first checks a pure mapping from frame size
// to resolution policy. The second launches the app under dummy SDL drivers, steps the engine by
// hand and feeds it window events, reading progress from the type name of the current scene. Its
// steps build on each other, since the splash time counted before the background carries on after
// it.
TEST(TesselAppTest, AFrameWiderThanTheDesignShowsItsFullHeightOtherwiseItsFullWidth) {
    struct Case {
        Size frame;
        ResolutionPolicy policy;
    };
    // The 1080 x 1920 row is a close call: 1080 * 1334 = 1440720 against 750 * 1920 = 1440000, so
    // a coarse ratio comparison could pick the wrong policy.
    const Case cases[] = {
        {Size(750, 1334), ResolutionPolicy::FixedWidth},    // the design's own shape
        {Size(1500, 2668), ResolutionPolicy::FixedWidth},   // the same shape, larger
        {Size(751, 1334), ResolutionPolicy::FixedHeight},   // a hair wider
        {Size(749, 1334), ResolutionPolicy::FixedWidth},    // a hair narrower
        {Size(1080, 1920), ResolutionPolicy::FixedHeight},  // 16:9 is wider than 750:1334
        {Size(1080, 2400), ResolutionPolicy::FixedWidth},   // a tall phone
        {Size(800, 600), ResolutionPolicy::FixedHeight},    // a landscape window
    };
    for (const Case& c : cases)
        EXPECT_EQ(TesselApp::designPolicyFor(c.frame), c.policy)
            << c.frame.width << "x" << c.frame.height;
}

// Steps the engine at 60 frames per simulated second; adding 0.5 rounds to the nearest count, so
// 2.3 gives 138 frames.
void frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) ScriptRunner::frame();
}

// The text of typeid names depends on the compiler, so callers search it for a class name or
// compare two results; no scene gives an empty string.
std::string runningScene() {
    Scene* scene = Director::getInstance()->getCurrentScene();
    return scene ? typeid(*scene).name() : "";
}

// Hands the event straight to the app, bypassing SDL's event queue.
void windowEvent(Application& app, Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    app.handleEvent(event);
}

TEST(TesselAppTest, TheBackgroundStopsTheFrameLoopSoTheSplashWaitsForTheReturn) {
    TempDir dir;
    // SDL reads these variables when it starts its video and audio, so they must be set before
    // launch.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    FileUtils::instance().addSearchPath(TESSEL_RESOURCE_DIR, true);
    FileUtils::instance().setWritableDir(dir.file("data"));
    setLanguageOverride("en");
    std::string error;
    ASSERT_TRUE(LaunchOptions::instance().parse({"--platform", "splash=1"}, error)) << error;

    TesselApp app;
    ASSERT_TRUE(app.launch(true));
    EXPECT_EQ(Director::getInstance()->getFrameInterval(), 1.0 / 60.0);
    frames(1.0);
    const std::string splash = runningScene();
    EXPECT_NE(splash.find("SplashScene"), std::string::npos) << splash;

    windowEvent(app, SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(Director::getInstance()->isLooping());
    // These 600 steps must not count: the splash survives 1.0 + 2.3 = 3.3 foreground seconds and
    // is gone by 3.7.
    frames(10.0);
    EXPECT_EQ(runningScene(), splash);

    windowEvent(app, SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(Director::getInstance()->isLooping());
    frames(2.3);
    EXPECT_EQ(runningScene(), splash);
    frames(0.4);
    EXPECT_NE(runningScene().find("MenuScene"), std::string::npos) << runningScene();
    app.shutdown();
}

}  // namespace
