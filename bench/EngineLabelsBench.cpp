// Cost of labels on screen: one frame of 50 labels whose text is cached (no re-render,
// only quads), drawn by the software renderer at 750 x 1334 and, when a display is there
// (xvfb-run), by a window's default renderer, each beside the bare frame (clear only, /0);
// and one label text change (render plus texture), as the clock and the score see it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/Label.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kWidth = 750, kHeight = 1334;

// Labels (50 in the measurement, 0 for the bare frame) of mixed scripts and sizes over the screen,
// as a busy screen has.
RefPtr<Node> labels(int count) {
    static const char* const texts[] = {"Black wins", "黑棋胜利", "Пять в ряд",
                                        "خمسة في صف", "Undo 3",   "00:42"};
    RefPtr<Node> root(Node::create());
    for (int i = 0; i < count; ++i) {
        Label* label = Label::fromSystemFont(texts[i % 6], "", 28.0f + 2 * (i % 5));
        label->setLanguage(i % 6 == 1 ? "zh" : i % 6 == 3 ? "ar" : "en");
        if (i % 4 == 0) label->enableOutline(ColorRGBA(60, 30, 10, 255), 2);
        label->setPosition(80.0f + 150 * (i % 5), 60.0f + 125 * (i / 5));
        root->addChild(label);
    }
    AutoreleasePool::instance().drain();
    return root;
}

AffineTransform designToPixels() {
    AffineTransform t;
    t.d = -1;
    t.ty = kHeight;
    return t;
}

void drawFrames(benchmark::State& state, SDL_Renderer* sdl, bool present) {
    RefPtr<Node> root = labels(static_cast<int>(state.range(0)));
    Renderer renderer(sdl);
    AffineTransform toPixels = designToPixels();
    for (auto _ : state) {
        renderer.begin(ColorRGBA(30, 34, 42, 255), SDL_Rect{0, 0, kWidth, kHeight});
        root->visit(renderer, toPixels, 255, ColorRGB::white());
        renderer.end();
        if (present) {
            SDL_RenderPresent(sdl);
        } else {
            SDL_RenderFlush(sdl);
        }
    }
    state.counters["quads"] = renderer.quads();
    state.counters["drawCalls"] = renderer.drawCalls();
}

void Draw50CachedLabelsSoftware(benchmark::State& state) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    if (!sdl) {
        state.SkipWithError("no software renderer");
        return;
    }
    drawFrames(state, sdl, false);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}
BENCHMARK(Draw50CachedLabelsSoftware)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

void Draw50CachedLabelsWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("labels", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!sdl) {
        state.SkipWithError("no window renderer");
    } else {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(sdl, &info);
        state.SetLabel(info.name);
        drawFrames(state, sdl, true);
        SDL_DestroyRenderer(sdl);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(Draw50CachedLabelsWindow)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

void LabelTextChange(benchmark::State& state) {
    RefPtr<Label> label(Label::fromSystemFont("00:00", "", 36));
    if (state.range(0) == 1) label->enableOutline(ColorRGBA(60, 30, 10, 255), 3);
    int n = 0;
    for (auto _ : state) {
        label->setString(std::to_string(n++ % 100000));
        AutoreleasePool::instance().drain();
    }
    state.counters["renders"] = label->getRenderCount();
}
BENCHMARK(LabelTextChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
