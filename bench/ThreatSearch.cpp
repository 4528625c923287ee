// The tournament engine's threat search on real games: every position of every game (after the
// sixth stone, with no five or four to answer) is asked for a win by threes and fours for the
// side to move, within a node budget. It prints how many wins were found, how long they were
// and what they cost, with the threat table or without it, so a change to the threat search
// can be judged by the wins it finds per node. --proof asks the proof-number search instead,
// which has no ply limit, keeps its own table and gives no lengths.
//
//   bench_threats [--budget N] [--plies P] [--no-table] [--proof] [FOLDER]
//
// FOLDER (default bench/threat-games beside the sources) holds the games as the bench's
// position files do: "name: x,y x,y ..." lines, stones in play order.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/ai/BenchPositions.h"
#include "rules/AIVazeru.h"

#ifndef TESSEL_BENCH_DIR
#define TESSEL_BENCH_DIR "bench"
#endif

int main(int argc, char** argv) {
    int budget = 20000, plies = 17;
    bool table = true, proof = false;
    std::string folder = std::string(TESSEL_BENCH_DIR) + "/threat-games";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--budget") == 0 && i + 1 < argc) {
            budget = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--plies") == 0 && i + 1 < argc) {
            plies = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--no-table") == 0) {
            table = false;
        } else if (std::strcmp(argv[i], "--proof") == 0) {
            proof = true;
        } else if (argv[i][0] != '-') {
            folder = argv[i];
        } else {
            std::fprintf(stderr,
                         "usage: bench_threats [--budget N] [--plies P] [--no-table] [--proof] "
                         "[FOLDER]\n");
            return 2;
        }
    }
    std::vector<BenchPosition> games;
    std::string error;
    if (!BenchPositions::load(folder, games, error)) {
        std::fprintf(stderr, "bench_threats: %s\n", error.c_str());
        return 1;
    }
    AIVazeru::init();
    auto ai = std::make_unique<AIVazeru>();
    if (table) ai->useThreatTable();
    ai->threatsOn = true;
    long long positions = 0, wins = 0, winPlies = 0, winNodes = 0, allNodes = 0;
    double ms = 0;
    for (const auto& game : games) {
        ai->start(13);
        for (const auto& [x, y] : game.moves) {
            ai->move(x, y);
            const int s = ai->who, o = ai->opp;
            if (ai->moveCount < 6 || ai->statusCount[s][8] > 0 || ai->statusCount[o][8] > 0 ||
                ai->statusCount[s][7] > 0)
                continue;
            ai->threatNodes = 0;
            const auto t0 = std::chrono::steady_clock::now();
            const int r = proof ? (ai->proveWin(budget) ? 1 : 0) : ai->vct(plies, budget);
            ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                      .count();
            ++positions;
            allNodes += ai->threatNodes;
            if (r > 0) {
                ++wins;
                winPlies += r;
                winNodes += ai->threatNodes;
            }
        }
    }
    const std::string search = proof ? "proof-number search" : std::to_string(plies) + " plies";
    const char* tableUse = proof ? "its own" : table ? "on" : "off";
    std::printf("games %zu, positions %lld, budget %d nodes, %s, threat table %s\n", games.size(),
                positions, budget, search.c_str(), tableUse);
    if (proof)
        std::printf("wins found: %lld (%lld nodes for them)\n", wins, winNodes);
    else
        std::printf("wins found: %lld (mean %.1f plies, %lld nodes for them)\n", wins,
                    wins > 0 ? static_cast<double>(winPlies) / wins : 0.0, winNodes);
    std::printf("nodes: %lld in %.0f ms\n", allNodes, ms);
    return 0;
}
