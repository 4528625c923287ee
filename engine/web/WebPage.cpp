// The calls the page makes into the game, exported to its JavaScript (tools/web/pre.js).
#include "engine/web/WebPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/draw/RenderView.h"
#include "engine/headless/EventRecorder.h"
#include "engine/headless/SceneDump.h"
#include "engine/scene/Application.h"
#include "engine/scene/AudioEngine.h"
#include "engine/scene/Director.h"

namespace engine {

void WebFrameStats::add(double ms, bool drew) {
    ++frames;
    if (!drew) return;
    ++drawn;
    totalMs += ms;
    maxMs = std::max(maxMs, ms);
}

WebFrameStats& webFrameStats() {
    static WebFrameStats stats;
    return stats;
}

void prepareWebPage() {
    // The canvas's own box: the page keeps it clear of a notch's safe-area insets.
    int w = EM_ASM_INT({ return Module.canvas.clientWidth || window.innerWidth || 390; });
    int h = EM_ASM_INT({ return Module.canvas.clientHeight || window.innerHeight || 844; });
    RenderView::setDefaultWindowSize(Size(static_cast<float>(w), static_cast<float>(h)));
    // The sounds are not in the first download (pre.js fetches them once the first screen
    // is drawn): until they are there, a missing sound is expected, not an error.
    if (EM_ASM_INT({ return Module.tesselLoadLate ? 1 : 0; }) != 0) {
        AudioEngine::player().setFilesArriving(true);
    }
}

void webFrameDrawn() {
    static bool asked = false;
    if (asked) return;
    asked = true;
    // After this frame has reached the screen, not during it.
    EM_ASM({
        if (Module.tesselLoadLate) setTimeout(Module.tesselLoadLate, 0);
    });
}

}  // namespace engine

extern "C" {

// The page has written the late files (the sounds) into the file system.
EMSCRIPTEN_KEEPALIVE void tessel_web_files_arrived() {
    if (engine::AudioEngine::hasPlayer()) {
        engine::AudioEngine::player().filesArrived();
    }
}

// 1 while background music plays (not paused), for the page's tests.
EMSCRIPTEN_KEEPALIVE int tessel_web_music_playing() {
    return engine::AudioEngine::hasPlayer() && engine::AudioEngine::player().isMusicPlaying() ? 1
                                                                                              : 0;
}

// The running scene as the same JSON document headless scripts dump; the caller frees it.
EMSCRIPTEN_KEEPALIVE char* tessel_web_dump() {
    std::string json =
        engine::SceneDump::dumpCurrentScene(engine::EventRecorder::instance().take());
    char* out = static_cast<char*>(std::malloc(json.size() + 1));
    if (out != nullptr) std::memcpy(out, json.c_str(), json.size() + 1);
    return out;
}

// The browser's back gesture: the back key, pressed and released.
EMSCRIPTEN_KEEPALIVE void tessel_web_back() {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_AC_BACK;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

// The viewport changed (rotation, a resized window): the canvas follows it.
EMSCRIPTEN_KEEPALIVE void tessel_web_resize(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    engine::RenderView* view = director ? director->getRenderView() : nullptr;
    if (view == nullptr || view->getWindow() == nullptr || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(view->getWindow(), width, height);
    view->refreshFrameSize();
}

// The tab is being hidden, reloaded or closed: the unfinished game and the settings are
// written to the data folder now, before the page copies it to its storage. 1 when written.
EMSCRIPTEN_KEEPALIVE int tessel_web_keep() {
    engine::Application* app = engine::Application::getInstance();
    return app != nullptr && app->keep() ? 1 : 0;
}

// Frame costs since the last reset: 0 frames, 1 frames that drew, 2 mean ms of those,
// 3 max ms; 4 resets them, 5 and 6 turn the forced redraw on and off.
EMSCRIPTEN_KEEPALIVE double tessel_web_frame_stats(int which) {
    engine::WebFrameStats& stats = engine::webFrameStats();
    switch (which) {
        case 0:
            return stats.frames;
        case 1:
            return stats.drawn;
        case 2:
            return stats.drawn > 0 ? stats.totalMs / stats.drawn : 0.0;
        case 3:
            return stats.maxMs;
        case 4:
            stats.reset();
            return 0.0;
        case 5:
        case 6:
            stats.forceRedraw = which == 5;
            return 0.0;
        default:
            return 0.0;
    }
}
}
