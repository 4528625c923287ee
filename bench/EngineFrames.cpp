// Engine frame costs: a 750 x 1334 scene of 300 sprites with running actions, drawn in a
// window (CPU per drawn frame), run headless (logic-only frames per second), shot with the
// software renderer; a static window's CPU use; start-up to first frame; resident memory.
//
//   engine-frames window [SPRITES] | headless | shot | idle [SECONDS] | startup | memory
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/draw/RenderView.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Application.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// CPU time of the whole process, summed over its threads, so a frame can cost more here than it
// takes on the wall clock. What it shows beyond threadCpuMs() is work done on other threads.
double processCpuMs() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Counts the calling thread alone, so it has to be read on the thread that runs mainLoop().
double threadCpuMs() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The steady clock has an arbitrary origin but never steps back: only the difference of two
// readings means anything.
double wallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Reads the kernel's own figure from the "VmRSS:" line; atol skips the blanks after the
// six-character tag and stops at the unit. Gives -1 where there is no such file or line.
long residentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Takes its vector by value, so sorting leaves the caller's samples in the order they were
// measured; shotCost() relies on that for its first shot. With an even count it picks the upper of
// the two middle values: index 150 of 300.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

Texture* disc(Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, SDL_PIXELFORMAT_RGBA32);
    Uint32* p = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            // The centre of 80 pixels numbered 0 to 79 lies at 39.5. Alpha is full within 38
            // pixels of it and fades over the next two: at distance 39 it is (40 - 39) * 127 =
            // 127, and from 40 outwards 0.
            float d = std::hypot(x - 39.5f, y - 39.5f);
            Uint8 a = d < 38 ? 255 : d < 40 ? static_cast<Uint8>((40 - d) * 127) : 0;
            // The pitch is in bytes and may include padding, hence the division by 4 to step in
            // 32-bit pixels. Halving green on the right half makes the disc uneven, so that its
            // turning can be seen.
            p[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, r, x < 40 ? g : g / 2, b, a);
        }
    return Texture::fromSurface(s);
}

// 300 sprites over a background, every one turning, a third also breathing. Sprites of the
// same picture are drawn together, as an atlas-based screen would be.
int g_sprites = 300;

Scene* busyScene() {
    Scene* scene = Scene::create();
    Size vs = Director::getInstance()->getVisibleSize();
    scene->addChild(ColorLayer::create(ColorRGBA(30, 30, 40, 255)), -1);
    Texture* pictures[3] = {disc(230, 80, 60), disc(60, 200, 90), disc(70, 110, 240)};
    // A fixed seed gives the same layout in every run with one standard library, which keeps
    // timings comparable.
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> ux(0, vs.width), uy(0, vs.height), ua(0, 360);
    for (int i = 0; i < g_sprites; ++i) {
        Sprite* s = Sprite::fromTexture(pictures[i % 3]);
        s->setPosition(ux(rng), uy(rng));
        s->setRotation(ua(rng));
        // Turn times run from 1.0 to 2.8 seconds in seven steps, so the sprites don't move in
        // lockstep.
        s->runAction(RepeatForever::create(RotateBy::create(1.0f + (i % 7) * 0.3f, 360)));
        if (i % 3 == 0)
            s->runAction(RepeatForever::create(
                Sequence::create(ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 0.8f))));
        // The z-order equals the picture's index: without it the three textures would alternate
        // from sprite to sprite and break up the batches.
        scene->addChild(s, i % 3);
    }
    return scene;
}

// Sets up the view and scene for each mode. The view takes the default window size, so a mode must
// call setDefaultWindowSize() before launch(); the design stays 750 x 1334 even in a 450 x 800
// window.
class BenchApp : public Application {
  public:
    explicit BenchApp(bool busy) : _busy(busy) {}
    bool onLaunch() override {
        Director* d = Director::getInstance();
        RenderView* view = RenderView::create("Tessel bench");
        if (!view) return false;
        d->setRenderView(view);
        view->setDesignSize(750, 1334,
                            RenderView::fitPolicy(view->getFrameSize(), Size(750, 1334)));
        d->runScene(_busy ? busyScene() : Scene::create());
        return true;
    }

  private:
    bool _busy;
};

// SDL runs timer callbacks on a thread of its own, so this only queues an event for the main loop.
// Returning 0 stops the timer from firing again.
Uint32 pushQuit(Uint32, void*) {
    SDL_Event e;
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    return 0;
}

int windowFrames() {
    RenderView::setDefaultWindowSize(Size(750, 1334));
    BenchApp app(true);
    if (!app.launch(false)) return 1;
    std::printf("renderer: %s\n", [] {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(Director::getInstance()->getRenderView()->getSdlRenderer(), &info);
        return info.name;
    }());
    Director* d = Director::getInstance();
    std::vector<double> cpu, mainCpu, wall;
    for (int i = 0; i < 330; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) app.handleEvent(e);
        double c0 = processCpuMs(), t0 = threadCpuMs(), w0 = wallMs();
        d->mainLoop(1.0f / 60);
        // The first 30 frames are warm-up, leaving 300 samples from the 330.
        if (i >= 30) {
            cpu.push_back(processCpuMs() - c0);
            mainCpu.push_back(threadCpuMs() - t0);
            wall.push_back(wallMs() - w0);
        }
    }
    std::printf(
        "window 750x1334, 300 sprites: %llu frames drawn; per drawn frame median: "
        "main thread CPU %.2f ms, all threads CPU %.2f ms (the GL driver's own threads "
        "included), wall %.2f ms\n",
        static_cast<unsigned long long>(d->getDrawnFrames()), median(mainCpu), median(cpu),
        median(wall));
    app.shutdown();
    return 0;
}

int headlessFrames() {
    RenderView::setDefaultWindowSize(Size(750, 1334));
    BenchApp app(true);
    if (!app.launch(true)) return 1;
    Director* d = Director::getInstance();
    // One simulated second of warm-up before the clock starts.
    for (int i = 0; i < 60; ++i) d->mainLoop(1.0f / 60);
    int frames = 0;
    double start = wallMs();
    while (wallMs() - start < 2000) {
        d->mainLoop(1.0f / 60);
        ++frames;
    }
    // Measured again, since the last frame can run past the 2000 ms limit.
    double seconds = (wallMs() - start) / 1000;
    std::printf("headless logic-only frames, 300 sprites: %.0f per second\n", frames / seconds);
    app.shutdown();
    return 0;
}

int shotCost() {
    RenderView::setDefaultWindowSize(Size(750, 1334));
    BenchApp app(true);
    if (!app.launch(true)) return 1;
    Director* d = Director::getInstance();
    d->mainLoop(1.0f / 60);
    std::vector<double> times;
    for (int i = 0; i < 21; ++i) {
        double w0 = wallMs();
        bool ok = d->saveScreenshot("/tmp/tessel-bench-shot.png");
        times.push_back(wallMs() - w0);
        if (!ok) return 1;
        // Moves the scene on between shots, outside the timed part. The render-only loop below
        // repeats one unchanged scene instead.
        d->mainLoop(1.0f / 60);
    }
    SDL_Surface* s = nullptr;
    std::vector<double> renderOnly;
    for (int i = 0; i < 21; ++i) {
        double w0 = wallMs();
        s = d->renderToSurface();
        renderOnly.push_back(wallMs() - w0);
        SDL_FreeSurface(s);
    }
    std::printf(
        "shot 750x1334, 300 sprites: median %.1f ms with PNG writing, %.1f ms render "
        "only (first shot %.1f ms)\n",
        median(times), median(renderOnly), times.front());
    app.shutdown();
    return 0;
}

int idleCpu(double seconds) {
    RenderView::setDefaultWindowSize(Size(450, 800));
    BenchApp app(false);
    if (!app.launch(false)) return 1;
    SDL_AddTimer(static_cast<Uint32>(seconds * 1000), pushQuit, nullptr);
    rusage before, after;
    getrusage(RUSAGE_SELF, &before);
    double w0 = wallMs();
    app.run();
    double elapsed = wallMs() - w0;
    getrusage(RUSAGE_SELF, &after);
    // User and system time are added up for all threads; 50 ms used over 10,000 ms would print as
    // 0.50%.
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    double used =
        ms(after.ru_utime) - ms(before.ru_utime) + ms(after.ru_stime) - ms(before.ru_stime);
    std::printf(
        "static window for %.1f s: %.1f ms CPU = %.2f%% of one core, %llu frames "
        "drawn of %llu\n",
        elapsed / 1000, used, 100 * used / elapsed,
        static_cast<unsigned long long>(Director::getInstance()->getDrawnFrames()),
        static_cast<unsigned long long>(Director::getInstance()->getTotalFrames()));
    app.shutdown();
    return 0;
}

int startup() {
    // The clock starts inside the process, so loading the program isn't counted, while building
    // the busy scene is.
    double w0 = wallMs();
    RenderView::setDefaultWindowSize(Size(450, 800));
    BenchApp app(true);
    if (!app.launch(false)) return 1;
    Director::getInstance()->mainLoop(1.0f / 60);
    std::printf("start-up to first drawn frame (window, 300-sprite scene): %.1f ms\n",
                wallMs() - w0);
    app.shutdown();
    return 0;
}

int memory() {
    long atStart = residentKb();
    {
        BenchApp app(false);
        if (!app.launch(true)) return 1;
        for (int i = 0; i < 10; ++i) Director::getInstance()->mainLoop(1.0f / 60);
        std::printf("resident memory, empty engine headless: %ld kB (process at start %ld kB)\n",
                    residentKb(), atStart);
        app.shutdown();
    }
    BenchApp app(false);
    if (!app.launch(false)) return 1;
    for (int i = 0; i < 10; ++i) Director::getInstance()->mainLoop(1.0f / 60);
    std::printf("resident memory, empty engine in a window: %ld kB\n", residentKb());
    app.shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "window") {
        // Must be set before the launch, which builds the scene from it. Text that isn't a number
        // gives 0 sprites.
        if (argc > 2) g_sprites = std::atoi(argv[2]);
        return windowFrames();
    }
    if (mode == "headless") return headlessFrames();
    if (mode == "shot") return shotCost();
    if (mode == "idle") return idleCpu(argc > 2 ? std::atof(argv[2]) : 10.0);
    if (mode == "startup") return startup();
    if (mode == "memory") return memory();
    std::fprintf(stderr,
                 "usage: engine-frames window|headless|shot|idle [SECONDS]|startup|memory\n");
    return 2;
}
