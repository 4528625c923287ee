// Speed of the strong AI's model: one stone placed and taken back, the static evaluation and
// the candidate list, on a fixed middle-game position.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/MiddleGame.h"
#include "rules/AIVazeru.h"

namespace {

// Cycles over every empty cell next to a stone, so the measurement covers busy and quiet cells.
void BM_MoveUndo(benchmark::State& state) {
    auto ai = std::make_unique<AIVazeru>();
    playMiddleGame(*ai);
    std::vector<std::pair<int, int>> cells;
    for (int x = 4; x < 17; ++x)
        for (int y = 4; y < 17; ++y) {
            const auto& c = ai->cell[x][y];
            if (c.piece == PIECE_EMPTY && (c.near1 || c.near2)) cells.emplace_back(x, y);
        }
    size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = cells[i];
        ai->_move(x, y, true);
        ai->undo();
        benchmark::ClobberMemory();
        if (++i == cells.size()) i = 0;
    }
    state.counters["cells"] = static_cast<double>(cells.size());
}
BENCHMARK(BM_MoveUndo);

// The same on a nearly empty board, where every line level around the stone changes.
void BM_MoveUndoOpenBoard(benchmark::State& state) {
    auto ai = std::make_unique<AIVazeru>();
    ai->start(13);
    ai->move(6, 6);
    for (auto _ : state) {
        ai->_move(6 + 4, 8 + 4, true);
        ai->undo();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MoveUndoOpenBoard);

void BM_Evaluate(benchmark::State& state) {
    auto ai = std::make_unique<AIVazeru>();
    playMiddleGame(*ai);
    for (auto _ : state) benchmark::DoNotOptimize(ai->evaluate());
}
BENCHMARK(BM_Evaluate);

void BM_GenerateCand(benchmark::State& state) {
    auto ai = std::make_unique<AIVazeru>();
    playMiddleGame(*ai);
    OXMove list[AIVazeru::MAX_CAND];
    int n = 0;
    for (auto _ : state) {
        ai->generateCand(list, n);
        benchmark::DoNotOptimize(n);
    }
    state.counters["candidates"] = n;
}
BENCHMARK(BM_GenerateCand);

// A fixed-depth search from the middle-game position, as the game's levels run it (depth 3
// and 5, no time limit). Reports positions (stones placed) per second.
void BM_Search(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    int64_t nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto ai = std::make_unique<AIVazeru>();
        playMiddleGame(*ai);
        state.ResumeTiming();
        int x = 0, y = 0;
        ai->yourTurn(x, y, depth, 0);
        nodes += ai->turnNodes;
        benchmark::DoNotOptimize(x + y);
    }
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Search)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
