// The search benchmark. Every position gets a fresh strong AI searching to a fixed depth with
// a budget that never runs out and without the opening book, so the total number of nodes is
// a signature of the search itself: it changes only when the search does.
#include "app/ai/BenchCommand.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/ai/Args.h"
#include "app/ai/BenchPositions.h"
#include "rules/AIVazeru.h"
#include "rules/OpeningBook.h"

int BenchCommand::run(int argc, char** argv) {
    Args args;
    if (!args.parse(argc, argv, 2, {"depth", "positions"})) return 2;
    long long depth = 5;
    if (!args.getInt("depth", 1, 12, 5, depth)) return 2;
    std::vector<BenchPosition> positions;
    std::string error;
    if (!BenchPositions::load(args.get("positions", BenchPositions::defaultFolder()), positions,
                              error)) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        return 1;
    }
    info_book = 0;
    long long total = 0;
    double totalMs = 0;
    std::printf("%-28s %6s %7s %12s %9s\n", "position", "stones", "move", "nodes", "ms");
    for (const auto& p : positions) {
        auto ai = std::make_unique<AIVazeru>();
        ai->start(13);
        for (auto [x, y] : p.moves) ai->move(x, y);
        int x = -1, y = -1;
        const auto t0 = std::chrono::steady_clock::now();
        ai->yourTurn(x, y, static_cast<int>(depth), 0);
        const auto t1 = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const long long n = ai->totalNodes;
        total += n;
        totalMs += ms;
        char move[16];
        std::snprintf(move, sizeof move, "%d,%d", x, y);
        std::printf("%-28s %6zu %7s %12lld %9.1f\n", p.name.c_str(), p.moves.size(), move, n, ms);
    }
    const long long ms = static_cast<long long>(totalMs + 0.5);
    std::printf("Nodes searched: %lld\n", total);
    std::printf("Time (ms): %lld\n", ms);
    std::printf("Nodes/second: %lld\n",
                totalMs > 0 ? static_cast<long long>(total * 1000.0 / totalMs) : 0LL);
    return 0;
}
