// The application's SDL side: minimise and restore stop and restart the frame loop through
// the delegate; mouse, finger and key events become touches and keys in design units.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/headless/LaunchOptions.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StopSignal.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Feeds hand-built SDL events and real process signals to an Application and checks what comes out
// at the other end. TestApp records the background and foreground calls and passes them on to the
// director, which stops or starts the loop. The fixture launches it and runs an empty scene, on
// which the tests schedule tick counters or register listeners. The last test needs neither and
// checks the command line parser, whose options live in one shared instance.
class TestApp : public Application {
  public:
    bool onLaunch() override { return true; }
    void onBackground() override {
        calls.push_back("background");
        Director::getInstance()->stopLoop();
    }
    void onForeground() override {
        calls.push_back("foreground");
        Director::getInstance()->startLoop();
    }
    // The calls in order of arrival, so a test can see both repeats and a wrong sequence.
    std::vector<std::string> calls;
};

class ApplicationTest : public EngineFixture {
  protected:
    // The order matters: the engine is set up first, then the application is launched, and only
    // then is a scene made and run. A failed launch is a fatal failure in SetUp, and the test body
    // is then skipped.
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(app.launch(true));
        scene = Scene::create();
        run(scene);
    }
    // Sends one window event straight to the handler, without SDL's queue. The rest of the event
    // is zeroed.
    void window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        app.handleEvent(e);
    }
    TestApp app;
    Scene* scene = nullptr;
};

TEST_F(ApplicationTest, MinimiseAndRestoreStopAndRestartTheLoopOnce) {
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, "tick");
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_HIDDEN);  // a second stop signal changes nothing
    EXPECT_FALSE(Director::getInstance()->isLooping());
    // Ten frames are asked for while the loop is stopped, and none of them may reach the
    // scheduler.
    frames(10);
    EXPECT_EQ(ticks, 0);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_SHOWN);
    // Exactly two ticks for two frames: the ten missed frames are not made up for, and the second
    // start event does not make the loop run twice.
    frames(2);
    EXPECT_EQ(ticks, 2);
    SDL_Event e{};
    // The mobile events for leaving and entering the foreground must take the same path as the
    // window events.
    e.type = SDL_APP_DIDENTERBACKGROUND;
    app.handleEvent(e);
    e.type = SDL_APP_DIDENTERFOREGROUND;
    app.handleEvent(e);
    // Six events give four calls, because HIDDEN came when the loop was already stopped and SHOWN
    // when it was already running.
    EXPECT_EQ(app.calls,
              (std::vector<std::string>{"background", "foreground", "background", "foreground"}));
}

// Puts the default handlers back and forgets the signal, whatever the test did.
struct StopSignalReset {
    // Work done in a destructor also happens when an assertion leaves the test early, so a later
    // test does not start with a stop request pending.
    ~StopSignalReset() {
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGINT, SIG_DFL);
        clearStopSignal();
    }
};

TEST_F(ApplicationTest, AStopSignalEndsTheLoopsWithinAFrame) {
    const struct {
        const char* name;
        int signal;
        bool windowLoop;  // else a script
        const char* script;
        // The shell's convention of 128 plus the signal number: SIGTERM is 15 and gives 143,
        // SIGINT is 2 and gives 130.
        int status;
    } cases[] = {
        {"SIGTERM in the frame loop", SIGTERM, true, "", 143},
        {"SIGINT in the frame loop", SIGINT, true, "", 130},
        {"SIGTERM in a long wait", SIGTERM, false, "wait 100000\nwait 1\n", 143},
        {"SIGINT between lines", SIGINT, false, "tap 1 1\ntap 1 1\ntap 1 1\ntap 1 1\ntap 1 1\n",
         130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the signal of one case is forgotten before the next one
        // installs the handlers again.
        StopSignalReset reset;
        installStopSignalHandlers();
        int ticks = 0;
        int sig = c.signal;
        scene->schedule(
            [&ticks, sig](float) {
                // raise returns only after the handler has run, so the request is already there
                // when the third tick ends. A fourth tick would mean that another frame was
                // started.
                if (++ticks == 3) ::raise(sig);
            },
            "signal");
        if (c.windowLoop) {
            EXPECT_EQ(app.run(), c.status);
        } else {
            ScriptRunner runner;
            // The script must break off in the middle of a wait as well as between commands, and
            // return the signal's status in place of its own result.
            EXPECT_EQ(runner.runText(c.script, "s.txt"), c.status);
            EXPECT_NE(
                runner.lastError().find(sig == SIGINT ? "stopped by SIGINT" : "stopped by SIGTERM"),
                std::string::npos)
                << runner.lastError();
        }
        // The frame the signal came in ends; no other starts.
        EXPECT_EQ(ticks, 3);
        // The callback holds a reference to this round's counter, so it has to go before the
        // counter does.
        scene->unschedule("signal");
    }
}

TEST_F(ApplicationTest, AStopSignalEndsAStoppedLoopToo) {
    StopSignalReset reset;
    installStopSignalHandlers();
    Director::getInstance()->stopLoop();  // minimised: the loop sleeps on events
    // The signal comes from outside while the loop sleeps.
    std::thread sender([] {
        // Gives run() time to reach its sleep, so that the signal has to wake it.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ::kill(::getpid(), SIGTERM);
    });
    EXPECT_EQ(app.run(), 143);
    // A thread that is still joinable when destroyed ends the process, so it is joined before the
    // test returns.
    sender.join();
}

TEST_F(ApplicationTest, MouseFingersAndKeysBecomeTouchesAndKeys) {
    std::vector<std::string> got;
    auto* touches = TouchListener::create();
    // Writes a touch as id@x,y. The casts cut off the fraction, so 666.67 shows as 666 and 1333.3
    // as 1333.
    auto where = [](Touch* t) {
        return std::to_string(t->getId()) + "@" + std::to_string(int(t->getLocation().x)) + "," +
               std::to_string(int(t->getLocation().y));
    };
    touches->onTouchBegan = [&](Touch* t, Event*) {
        got.push_back("began " + where(t));
        return true;
    };
    touches->onTouchMoved = [&](Touch* t, Event*) { got.push_back("moved " + where(t)); };
    touches->onTouchEnded = [&](Touch* t, Event*) { got.push_back("ended " + where(t)); };
    auto* keys = KeyListener::create();
    keys->onKeyReleased = [&](KeyCode k, Event*) { got.push_back("key " + keyCodeName(k)); };
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    input->addListener(touches, scene);
    input->addListener(keys, scene);

    // 450 x 800 pixels show 750 x 1333.3 design units: pixel (225, 400) is the centre.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;  // no button held: not a touch
    e.motion.x = 10;
    app.handleEvent(e);
    // Pixels count down from the top, design units up from the bottom, at 750 / 450 = 1.667 units
    // a pixel. Pixel (225, 400) becomes (375, 666.67), and pixel (0, 800), the bottom left corner,
    // becomes (0, 0).
    auto leftButton = [this](Uint32 type, Sint32 x, Sint32 y) {
        SDL_Event b{};
        b.type = type;
        b.button.button = SDL_BUTTON_LEFT;
        b.button.x = x;
        b.button.y = y;
        app.handleEvent(b);
    };
    leftButton(SDL_MOUSEBUTTONDOWN, 225, 400);
    leftButton(SDL_MOUSEBUTTONUP, 0, 800);
    // SDL_Event is a union, so it is cleared before another kind of event is built in it.
    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window, not in pixels: (1, 0) is the top
    // right corner, which is (750, 1333.3) in design units.
    e.tfinger.x = 1.0f;
    e.tfinger.y = 0.0f;
    app.handleEvent(e);
    // The event is reused, so the finger id and y stay as they were and only x changes. The
    // expected touch keeps id 1 from begin to end, not SDL's 77.
    e.type = SDL_FINGERMOTION;
    e.tfinger.x = 0.5f;
    app.handleEvent(e);
    e.type = SDL_FINGERUP;
    app.handleEvent(e);
    // Escape, backspace and the Android back key all arrive as the one key "back", while other
    // keys such as q keep their own name.
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_q}) {
        e = SDL_Event{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = k;
        app.handleEvent(e);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"began 0@375,666", "ended 0@0,0", "began 1@750,1333",
                                             "moved 1@375,1333", "ended 1@375,1333", "key back",
                                             "key back", "key back", "key q"}));
}

TEST(LaunchOptions, ParsesTheCommandLineAndRefusesBadValues) {
    struct Case {
        std::vector<std::string> args;
        // Only a part of the message is compared, so the wording after it may change.
        const char* error;  // empty: accepted
    };
    // The window cases fix the limits for each side: 120 and 8192 are accepted, 119 and 8193 are
    // refused. One side out of range is enough to refuse the size.
    const Case cases[] = {
        {{"--headless", "--script", "s.txt", "--seed", "42", "--lang", "fr"}, ""},
        {{"--platform", "splash=0,banner=1,age=12+"}, ""},
        {{"--gallery", "--window", "600x900"}, ""},
        {{"--script", "s.txt"}, "--script needs --headless"},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--headless", "--gallery", "--seed", "1"}, "--headless needs --script FILE"},
        {{"--seed", "-1"}, "--seed needs a number"},
        {{"--seed", "99999999999"}, "--seed needs a number"},
        {{"--seed"}, "--seed needs a value"},
        {{"--window", "600"}, "--window needs"},
        // Only sizes a display shows: the sliver that once crashed, and the 6 GB one.
        {{"--window", "16384x1"}, "--window needs"},
        {{"--window", "8000x1"}, "--window needs"},
        {{"--window", "16384x16384"}, "--window needs"},
        {{"--window", "8193x800"}, "--window needs"},
        {{"--window", "450x119"}, "--window needs"},
        {{"--window", "120x8192"}, ""},
        {{"--platform", "splash"}, "--platform needs key=value"},
        {{"--bogus"}, "unknown option --bogus"},
    };
    for (const Case& c : cases) {
        // The options are shared and parse adds to what is there. Without this reset the headless
        // flag of the first case would still be set when "--script" without "--headless" is tried,
        // and that case would be accepted.
        LaunchOptions& o = LaunchOptions::instance();
        o.headless = o.gallery = o.hasSeed = false;
        o.script.clear();
        o.windowSize = Size(450, 800);
        o.platform.clear();
        std::string error;
        bool ok = o.parse(c.args, error);
        EXPECT_EQ(ok, std::string(c.error).empty()) << c.args[0];
        if (!ok) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    LaunchOptions& o = LaunchOptions::instance();
    o.platform.clear();
    std::string error;
    ASSERT_TRUE(o.parse({"--platform", "splash=0,age=12+", "--seed", "42"}, error));
    // Platform values stay text, so "12+" comes through whole.
    EXPECT_EQ(o.platformValue("splash"), "0");
    EXPECT_EQ(o.platformValue("age"), "12+");
    // The key was not given, so the caller's fallback is returned.
    EXPECT_EQ(o.platformValue("rate", "1"), "1");
    EXPECT_EQ(o.seed, 42u);
}

}  // namespace
