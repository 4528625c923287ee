// Cost of re-rendering a label's text: one iteration is one text change (layout,
// shaping, drawing into the RGBA image), with the fonts already open.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/text/TextRenderer.h"

namespace {

const char* const kLatin = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
const char* const kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

engine::TextRenderer& renderer() {
    static engine::TextRenderer r;
    return r;
}

struct Sample {
    const char* font;
    long index;
    const char* language;
    const char* prefix;
    int outline;
    int widthLimit;
};

const Sample kSamples[] = {
    {kLatin, 0, "en", "Black wins ", 0, 0},
    {kCjk, 2, "zh", "黑棋胜利 ", 0, 0},
    {"", 0, "ar", "فاز الأسود ", 0, 0},
    {kLatin, 0, "en", "Black wins ", 2, 0},
    {kCjk, 2, "zh", "黑白双方轮流落子，先在横、竖或斜方向连成五子者获胜。第", 0, 300},
};

void renderChanges(benchmark::State& state) {
    const Sample& s = kSamples[state.range(0)];
    engine::TextStyle style;
    style.fontPath = s.font;
    style.faceIndex = s.index;
    style.language = s.language;
    style.pointSize = 32;
    style.outlineWidth = s.outline;
    style.widthLimit = s.widthLimit;
    int n = 0;
    int lines = 0;
    for (auto _ : state) {
        // A new text each time, as a score or clock label sees it.
        engine::TextImage image = renderer().render(s.prefix + std::to_string(n++ % 1000), style);
        lines = image.lineCount;
        benchmark::DoNotOptimize(image.pixels.data());
    }
    state.counters["lines"] = lines;
}

BENCHMARK(renderChanges)->ArgName("sample")->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The first label of a kind: opening the font (and asking fontconfig) included.
void renderFirst(benchmark::State& state) {
    engine::TextStyle style;
    style.language = "zh";
    style.pointSize = 32;
    for (auto _ : state) {
        engine::TextRenderer fresh;
        engine::TextImage image = fresh.render("黑棋胜利", style);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

BENCHMARK(renderFirst)->Unit(benchmark::kMicrosecond);

}  // namespace
