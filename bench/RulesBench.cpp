// Speed of the strong AI's model: one stone placed and taken back, on a fixed middle-game
// position and on a nearly empty board.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AIVazeru.h"
#include "BenchPositions.h"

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

}  // namespace

BENCHMARK_MAIN();
