// Application: SDL start-up, the paced window loop and SDL events turned into engine input.
#include "engine/scene/Application.h"

#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/actions/ActionManager.h"
#include "engine/actions/AnimationCache.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Clock.h"
#include "engine/draw/Label.h"
#include "engine/draw/RenderView.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/headless/EventRecorder.h"
#include "engine/headless/LaunchOptions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/StopSignal.h"
#include "engine/widgets/FocusRing.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef TESSEL_WEB
#include <emscripten.h>

#include "engine/web/WebPage.h"
#endif

namespace engine {

namespace {
Application* g_application = nullptr;

int modifiersFromSdl(Uint16 mod) {
    int m = kModNone;
    if (mod & KMOD_CTRL) m |= kModCtrl;
    if (mod & KMOD_ALT) m |= kModAlt;
    if (mod & KMOD_SHIFT) m |= kModShift;
    return m;
}

bool isFullscreenKey(KeyCode code, int modifiers) {
    return (code == KeyCode::F11 && modifiers == kModNone) ||
           (code == KeyCode::Enter && modifiers == kModAlt);
}

bool isQuitKey(KeyCode code, int modifiers) {
    return code == letterKey('q') && modifiers == kModCtrl;
}

KeyCode keyFromSdl(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_MENU:
            return KeyCode::Menu;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_F11:
            return KeyCode::F11;
        default:
            break;
    }
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (key - SDLK_0));
    return KeyCode::Unknown;
}
bool displayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// True unless SDL fell back to a driver without a screen that nobody asked for by name.
bool onADisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    bool screenless = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !screenless || (asked && *asked);
}

void reportNoDisplay() {
    log("no display found (%s); to run without a window: tessel --headless --script FILE",
        displayNamed() ? "the one DISPLAY or WAYLAND_DISPLAY names does not open"
                       : "neither DISPLAY nor WAYLAND_DISPLAY is set");
}

}  // namespace

Application::Application() {
    g_application = this;
}

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() {
    return g_application;
}

bool Application::launch(bool headless) {
    _headless = headless;
    if (headless) {
        // Without this SDL may pick another driver (offscreen) when no display is there.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Clock::setVirtual(true);
    }
    // Our own handlers turn SIGTERM and SIGINT into a stop the loops look at; SDL's would
    // only queue a quit event behind a long frame.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    installStopSignalHandlers();
    // Touches come as finger events; SDL's mouse copies of them would double every tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (!headless && !displayNamed()) {
            reportNoDisplay();
        } else {
            log("application: cannot start SDL: %s", SDL_GetError());
        }
        return false;
    }
    if (!headless && !onADisplay()) {
        // Without a display SDL settles on its off-screen driver, and the game would run
        // for ever with nothing to show and nothing to read its input from.
        reportNoDisplay();
        SDL_Quit();
        return false;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    RenderView::setHeadlessMode(headless);
    chooseRenderAttributes();
    // Tab, the arrows and Enter move and press the focus ring before the game's listeners.
    FocusRing::instance().attach(Director::getInstance()->getEventDispatcher());
    if (!onLaunch()) {
        log("application: the game did not start");
        return false;
    }
    restoreWindow();
    return true;
}

Size Application::storedWindowSize(const Size& fallback) {
    Settings& store = Settings::instance();
    if (!store.has(kWindowWidthKey) || !store.has(kWindowHeightKey)) return fallback;
    int w = store.getInteger(kWindowWidthKey), h = store.getInteger(kWindowHeightKey);
    const int lo = static_cast<int>(LaunchOptions::kMinWindowSide);
    const int hi = static_cast<int>(LaunchOptions::kMaxWindowSide);
    if (w < lo || h < lo || w > hi || h > hi) {
        log("application: the remembered window size %dx%d is no window; using %.0fx%.0f", w, h,
            static_cast<double>(fallback.width), static_cast<double>(fallback.height));
        return fallback;
    }
    return Size(static_cast<float>(w), static_cast<float>(h));
}

bool Application::storedWindowPosition(int& x, int& y) {
    Settings& store = Settings::instance();
    if (!store.has(kWindowXKey) || !store.has(kWindowYKey)) return false;
    x = store.getInteger(kWindowXKey);
    y = store.getInteger(kWindowYKey);
    return true;
}

void Application::restoreWindow() {
    if (Settings::instance().getBool(kFullscreenKey, false)) setFullscreen(true);
}

void Application::rememberWindow() {
    RenderView* view = Director::getInstance()->getRenderView();
    SDL_Window* window = view ? view->getWindow() : nullptr;
    if (!window || _fullscreen) return;
    if (SDL_GetWindowFlags(window) &
        (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    // The window manager places a new window's frame where asked, so the frame's corner is
    // kept, not the drawing area's: else the window would creep by its title bar every run.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
        x -= left;
        y -= top;
    }
    Settings& store = Settings::instance();
    if (w > 0 && h > 0) {
        store.setInteger(kWindowWidthKey, w);
        store.setInteger(kWindowHeightKey, h);
    }
    store.setInteger(kWindowXKey, x);
    store.setInteger(kWindowYKey, y);
}

void Application::setFullscreen(bool fullscreen) {
    RenderView* view = Director::getInstance()->getRenderView();
    SDL_Window* window = view ? view->getWindow() : nullptr;
    if (window) {
        if (fullscreen) rememberWindow();  // the window to come back to
        if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            log("application: cannot %s fullscreen: %s", fullscreen ? "go" : "leave",
                SDL_GetError());
            return;
        }
        view->refreshFrameSize();
    }
    _fullscreen = fullscreen;
    Settings::instance().setBool(kFullscreenKey, fullscreen);
    EventRecorder::instance().record("window", "setFullscreen", {fullscreen ? "true" : "false"});
    Node::markVisualChange();
}

bool Application::setClipboardText(const std::string& text) {
    EventRecorder::instance().record("clipboard", "setText", {text});
    Application* app = getInstance();
    if (!app || app->_headless) return true;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log("application: cannot set the clipboard: %s", SDL_GetError());
        return false;
    }
    return true;
}

void Application::pressKey(KeyCode code, int modifiers) {
    if (isFullscreenKey(code, modifiers)) {
        setFullscreen(!_fullscreen);
        return;
    }
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->keyPressed(code, modifiers);
    if (isQuitKey(code, modifiers)) {
        // As the exit view's yes does: what changed is written, then the loop ends.
        EventRecorder::instance().record("window", "quit");
        if (!Settings::instance().flush())
            log("application: the settings could not be written before quitting");
        quit();
    }
}

bool Application::keep() {
    onKeep();
    return Settings::instance().flush();
}

void Application::releaseKey(KeyCode code, int modifiers) {
    if (isFullscreenKey(code, modifiers)) return;
    Director::getInstance()->getEventDispatcher()->keyReleased(code, modifiers);
}

#ifdef TESSEL_WEB
namespace {
// In a browser the page's animation frames drive the loop: one call per frame, events first.
struct WebLoop {
    Application* app = nullptr;
    uint64_t last = 0;
    bool wasAnimating = false;
};

void webFrame(void* arg) {
    WebLoop& loop = *static_cast<WebLoop*>(arg);
    SDL_Event event;
    while (!loop.app->isQuitRequested() && SDL_PollEvent(&event)) loop.app->handleEvent(event);
    if (loop.app->isQuitRequested()) {
        emscripten_cancel_main_loop();
        return;
    }
    Director* director = Director::getInstance();
    if (!director->isLooping()) {
        loop.wasAnimating = false;
        return;
    }
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = loop.wasAnimating
                    ? static_cast<double>(now - loop.last) / SDL_GetPerformanceFrequency()
                    : director->getFrameInterval();
    if (dt > 0.25) dt = 0.25;
    loop.last = now;
    loop.wasAnimating = true;
    WebFrameStats& stats = webFrameStats();
    if (stats.forceRedraw) Node::markVisualChange();
    uint64_t drawnBefore = director->getDrawnFrames();
    director->mainLoop(static_cast<float>(dt));
    bool drew = director->getDrawnFrames() != drawnBefore;
    stats.add(static_cast<double>(SDL_GetPerformanceCounter() - now) * 1000.0 /
                  SDL_GetPerformanceFrequency(),
              drew);
    if (drew) webFrameDrawn();
}
}  // namespace

// Hands the loop to the browser and does not come back: the page lives on in its frames.
int Application::run() {
    static WebLoop loop;
    loop.app = this;
    emscripten_set_main_loop_arg(webFrame, &loop, 0, 1);
    return 0;
}
#else
namespace {
// A screen that has drawn nothing for this many frames in a row, with no event, rests.
constexpr int kFramesBeforeRest = 12;
// A resting window's pace while anything runs every frame (the focus ring following its
// item), an action may show or act, or a search may hand its move over.
constexpr double kRestInterval = 0.05;
// The longest a resting window sleeps without an event, so that a stop signal is still
// answered within a quarter of a second.
constexpr double kLongestRest = 0.25;

// Whether something may change what shows by the next frame without an event or a timed
// callback: a change waiting to be drawn, a callback of every frame, an action that shows or
// acts, a search whose move is handed over through the queue.
bool runsEveryFrame(Director* director) {
    Scheduler* scheduler = director->getScheduler();
    return Node::hasVisualChange() || director->getActionManager()->needsFrames() ||
           scheduler->secondsUntilDue(0) <= 0 || scheduler->runningWorkers() > 0;
}

// How long a resting window sleeps before its next frame: until the next timed callback is
// due (the game's 0.1 s loop; nothing on a still menu), never past the longest rest. An
// event wakes it at once in any case.
double restingInterval(Director* director) {
    Scheduler* scheduler = director->getScheduler();
    double wait = kLongestRest;
    if (director->getActionManager()->needsFrames() || scheduler->runningWorkers() > 0)
        wait = kRestInterval;
    wait = std::min(wait, scheduler->secondsUntilDue(kRestInterval));
    return std::max(wait, director->getFrameInterval());
}
}  // namespace

int Application::run() {
    Director* director = Director::getInstance();
    uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    bool wasAnimating = director->isLooping();
    SDL_Event event;
    const int frameMs = std::max(1, static_cast<int>(director->getFrameInterval() * 1000));
    // TESSEL_FRAME_STATS=1: a log line every 5 s with the frames run and redrawn in it (whole,
    // or only the boxes that changed), to see that a screen at rest draws nothing, or next to
    // nothing (and so costs no CPU).
    const bool frameStats = std::getenv("TESSEL_FRAME_STATS") != nullptr;
    uint64_t statsStart = last, statsFrames = director->getTotalFrames(),
             statsRedrawn = director->getRedrawFrames(),
             statsFull = director->getFullRedrawFrames();
    // Frames in a row that drew nothing and saw no event, up to the rest threshold.
    int stillFrames = 0;
    bool hadEvent = false;
    while (!_quit && !stopSignal()) {
        if (frameStats) {
            uint64_t t = SDL_GetPerformanceCounter();
            if (t - statsStart >= 5 * frequency) {
                double s = static_cast<double>(t - statsStart) / frequency;
                uint64_t redrawn = director->getRedrawFrames() - statsRedrawn;
                uint64_t full = director->getFullRedrawFrames() - statsFull;
                log("frames: %llu run, %llu redrawn (%llu whole, %llu in part) in %.1f s "
                    "(%.1f full redraws/s, %.1f partial)",
                    static_cast<unsigned long long>(director->getTotalFrames() - statsFrames),
                    static_cast<unsigned long long>(redrawn), static_cast<unsigned long long>(full),
                    static_cast<unsigned long long>(redrawn - full), s,
                    static_cast<double>(full) / s, static_cast<double>(redrawn - full) / s);
                statsStart = t;
                statsFrames = director->getTotalFrames();
                statsRedrawn = director->getRedrawFrames();
                statsFull = director->getFullRedrawFrames();
            }
        }
        if (!director->isLooping()) {
            // Stopped (minimised, in the background): sleep until something happens, waking
            // once a frame to see whether a stop signal came.
            if (SDL_WaitEventTimeout(&event, frameMs)) handleEvent(event);
            while (!_quit && SDL_PollEvent(&event)) handleEvent(event);
            wasAnimating = false;
            continue;
        }
        uint64_t now = SDL_GetPerformanceCounter();
        // After a stop the clock jumped: count the first frame back as one interval.
        double dt = wasAnimating ? static_cast<double>(now - last) / frequency
                                 : director->getFrameInterval();
        if (dt > 0.25) dt = 0.25;
        last = now;
        wasAnimating = true;
        uint64_t redrawsBefore = director->getRedrawFrames();
        director->mainLoop(static_cast<float>(dt));
        // With the sound switched off, the audio device closes once its last sound has ended.
        if (AudioEngine::hasPlayer()) AudioEngine::player().closeIfSilent();
        // A screen that has drawn nothing for a while rests: it sleeps until its next timed
        // callback is due (see restingInterval) instead of waking 60 times a second, which is
        // most of what a still window costs (waking up to find nothing to do). So does one
        // on which nothing can change by the next frame but by a timed callback or an event
        // (the game's clock has just ticked): no change waiting to be drawn, nothing run every
        // frame, no action that shows or acts, no search under way. The first event, or a
        // frame that draws while something runs every frame, brings the full rate back.
        if (director->getRedrawFrames() != redrawsBefore || hadEvent) {
            stillFrames = 0;
        } else if (stillFrames < kFramesBeforeRest) {
            ++stillFrames;
        }
        hadEvent = false;
        bool resting = stillFrames >= kFramesBeforeRest || !runsEveryFrame(director);
        double interval = resting ? restingInterval(director) : director->getFrameInterval();
        // Wait for the next frame, handling events as they come.
        uint64_t deadline = now + static_cast<uint64_t>(interval * frequency);
        while (!_quit && !stopSignal() && director->isLooping()) {
            uint64_t t = SDL_GetPerformanceCounter();
            if (t >= deadline) break;
            int ms = static_cast<int>((deadline - t) * 1000 / frequency);
            if (SDL_WaitEventTimeout(&event, ms > 0 ? ms : 1)) {
                handleEvent(event);
                while (!_quit && SDL_PollEvent(&event)) handleEvent(event);
                hadEvent = true;
                // A touch or a key on a resting screen is answered in the next frame, now.
                if (resting) break;
            }
        }
    }
    return stopSignalExitCode();
}
#endif

void Application::shutdown() {
    FocusRing::instance().clear();
    if (Director::hasInstance()) {
        // An AI search still running posts its answer to the scheduler when it ends (quitting
        // mid-search by Ctrl+Q or a script's end): let it, so it never writes into freed memory.
        Scheduler* scheduler = Director::getInstance()->getScheduler();
        auto start = std::chrono::steady_clock::now();
        if (scheduler->runningWorkers() > 0) log("application: waiting for a search to end");
        while (scheduler->runningWorkers() > 0 &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(30))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // What it posted hands back what it held (the player it searched for).
        scheduler->runQueuedFunctions();
    }
    Director::destroy();
    AnimationCache::instance().removeAllAnimations();
    AudioEngine::end();
    Label::releaseTextRenderer();
    SpriteFrameCache::instance().removeAllFrames();
    TextureCache::instance().removeAllTextures();
    IMG_Quit();
    SDL_Quit();
}

void Application::enterBackground() {
    if (_background) return;
    _background = true;
    Director::getInstance()->getEventDispatcher()->cancelAllTouches();
    onBackground();
}

void Application::enterForeground() {
    if (!_background) return;
    _background = false;
    onForeground();
    Node::markVisualChange();
}

void Application::handleEvent(const SDL_Event& event) {
    Director* director = Director::getInstance();
    RenderView* view = director->getRenderView();
    EventDispatcher* dispatcher = director->getEventDispatcher();
    auto toDesign = [view](float x, float y) {
        if (!view) return Vec2(x, y);
        return view->pixelsToDesign(view->windowToPixels(Vec2(x, y)));
    };
    switch (event.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_RENDER_TARGETS_RESET:
            // What the kept frame held is gone: the next frame is drawn whole.
            director->windowPictureLost(false);
            break;
        case SDL_RENDER_DEVICE_RESET:
            director->windowPictureLost(true);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    enterBackground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    enterForeground();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    if (view) view->refreshFrameSize();
                    rememberWindow();
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    rememberWindow();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    Node::markVisualChange();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            _mouseDown = true;
            dispatcher->touchBegan(0, toDesign(static_cast<float>(event.button.x),
                                               static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
            dispatcher->touchMoved(0, toDesign(static_cast<float>(event.motion.x),
                                               static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !_mouseDown)
                break;
            _mouseDown = false;
            dispatcher->touchEnded(0, toDesign(static_cast<float>(event.button.x),
                                               static_cast<float>(event.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!view) break;
            // Finger positions are fractions of the window.
            Vec2 pixel(event.tfinger.x * view->getFrameSize().width,
                       event.tfinger.y * view->getFrameSize().height);
            Vec2 where = view->pixelsToDesign(pixel);
            if (event.type == SDL_FINGERDOWN) {
                int id = _nextFinger++;
                _fingers[event.tfinger.fingerId] = id;
                dispatcher->touchBegan(id, where);
                break;
            }
            auto it = _fingers.find(event.tfinger.fingerId);
            if (it == _fingers.end()) break;
            if (event.type == SDL_FINGERMOTION) {
                dispatcher->touchMoved(it->second, where);
            } else {
                dispatcher->touchEnded(it->second, where);
                _fingers.erase(it);
            }
            break;
        }
        case SDL_KEYDOWN:
            if (!event.key.repeat)
                pressKey(keyFromSdl(event.key.keysym.sym), modifiersFromSdl(event.key.keysym.mod));
            break;
        case SDL_KEYUP:
            releaseKey(keyFromSdl(event.key.keysym.sym), modifiersFromSdl(event.key.keysym.mod));
            break;
        default:
            break;
    }
}

}  // namespace engine
