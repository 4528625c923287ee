// How deep the tournament engine's turn gets: positions from real games (stones 8, 12 and 16
// of each game, when the game goes on for two more), each searched as a turn with the engine's
// settings on a clock that moves one millisecond per read, so that a turn is a fixed amount of
// work (about a thousand nodes per millisecond) and every run gives the same depths. It prints
// the depths the turns finished and their nodes; the wall time (which holds each turn's table
// clear, as a game's first turn does) shows the speed besides. Run it from two builds to see
// what a change to the search buys in depth.
//
//   bench_deepening [--turn MS] [FOLDER]
//
// FOLDER (default bench/threat-games beside the sources) holds the games as the bench's
// position files do: "name: x,y x,y ..." lines, stones in play order.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/ai/BenchPositions.h"
#include "app/ai/LevelAI.h"
#include "rules/AIVazeru.h"

#ifndef TESSEL_BENCH_DIR
#define TESSEL_BENCH_DIR "bench"
#endif

int main(int argc, char** argv) {
    int turn = 1000;
    std::string folder = std::string(TESSEL_BENCH_DIR) + "/threat-games";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--turn") == 0 && i + 1 < argc) {
            turn = std::atoi(argv[++i]);
        } else if (argv[i][0] != '-') {
            folder = argv[i];
        } else {
            std::fprintf(stderr, "usage: bench_deepening [--turn MS] [FOLDER]\n");
            return 2;
        }
    }
    std::vector<BenchPosition> games;
    std::string error;
    if (!BenchPositions::load(folder, games, error)) {
        std::fprintf(stderr, "bench_deepening: %s\n", error.c_str());
        return 1;
    }
    int positions = 0, decided = 0;
    long long depthSum = 0, nodes = 0;
    std::map<int, int> depths;
    double ms = 0;
    // One engine for all the turns, set up as the tournament engine is, as one engine plays
    // a whole match: its table's pages are mapped once, not once a turn.
    LevelAI engine(LevelAI::FREE);
    engine.setBudget(turn);
    AIVazeru* ai = engine.strongAI();
    int64_t t = 0;
    ai->setClock([&t] { return t++; });
    for (const auto& game : games)
        for (size_t stones : {8, 12, 16}) {
            if (game.moves.size() < stones + 2) continue;
            engine.start(13);
            for (size_t i = 0; i < stones; ++i)
                engine.move(game.moves[i].first, game.moves[i].second);
            int x = -1, y = -1;
            const auto t0 = std::chrono::steady_clock::now();
            engine.choose(x, y);
            ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                      .count();
            nodes += ai->turnNodes;
            // A proven result ends the turn early: those turns say nothing of the depth.
            if (std::abs(ai->searchValue) >= AIVazeru::WIN_MIN || ai->finishedDepth == 0) {
                ++decided;
                continue;
            }
            ++positions;
            depthSum += ai->finishedDepth;
            depths[ai->finishedDepth] += 1;
        }
    std::printf("turn %d virtual ms; %d positions searched, %d more decided early\n", turn,
                positions, decided);
    std::printf("mean depth finished: %.2f\n",
                positions > 0 ? static_cast<double>(depthSum) / positions : 0.0);
    std::printf("depths:");
    for (const auto& [d, n] : depths) std::printf(" %d:%d", d, n);
    std::printf("\nnodes: %lld in %.0f ms\n", nodes, ms);
    return 0;
}
