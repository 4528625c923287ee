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

// Layout alone (fallback faces, directions, breaking, shaping for widths), no drawing: the
// share of a label change that the bidirectional pass belongs to. Sample 0 is a plain
// English line for comparison, 1 an Arabic line with digits and Latin words, 2 the same
// wrapped to four lines.
void layoutMixed(benchmark::State& state) {
    struct Case {
        const char* language;
        const char* text;
        int widthLimit;
    };
    const Case cases[] = {
        {"en", "Version 0.1.0 of Tessel: 3 levels, 13 x 13", 0},
        {"ar", "الإصدار 0.1.0 من Tessel: ثلاثة مستويات و 13 × 13 (SDL2)", 0},
        {"ar", "الإصدار 0.1.0 من Tessel: ثلاثة مستويات و 13 × 13 (SDL2)", 220},
    };
    const Case& c = cases[state.range(0)];
    engine::TextStyle style;
    style.language = c.language;
    style.pointSize = 32;
    style.widthLimit = c.widthLimit;
    size_t lines = 0;
    for (auto _ : state) {
        engine::TextLayout layout = renderer().layout(c.text, style);
        lines = layout.lines.size();
        benchmark::DoNotOptimize(layout.lines.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}

BENCHMARK(layoutMixed)->ArgName("sample")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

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
