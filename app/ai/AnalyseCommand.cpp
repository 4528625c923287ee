// The strong AI looks at one position: the search the game's levels use (or deepening within
// a time), the principal line read back from the transposition table, and the threat solver
// asked for both sides.
#include "app/ai/AnalyseCommand.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/ai/Args.h"
#include "rules/AILevel.h"
#include "rules/AIVazeru.h"
#include "rules/MoveNotation.h"
#include "rules/OpeningBook.h"

namespace {

constexpr int kMaxLine = 16;  // plies of the principal line at most

std::string nameOf(int x, int y) {
    char name[4];
    MoveNotation::cellName(x, y, name);
    return name;
}

}  // namespace

AnalyseCommand::Report AnalyseCommand::analyse(const GameInput& /*game*/, const OXGame& record,
                                               int level, int timeMs) {
    const auto began = std::chrono::steady_clock::now();
    Report r;
    r.toMove = record.who;
    if (record.finished) {
        r.over = true;
        return r;
    }
    auto ai = std::make_unique<AIVazeru>();
    ai->start(MoveNotation::SIZE);
    for (int i = 0; i < record.moveCount; ++i) ai->move(record.moves[i][0], record.moves[i][1]);
    if (timeMs > 0) {
        // Deepening grows the table between depths, which clears it, and the principal line
        // is read from it afterwards: start with room for a few million positions.
        ai->reserveTable();
        ai->growTable(uint64_t{1} << 22);
    }

    // A search, not a book answer: the book knows moves, not their values.
    const int bookBefore = info_book;
    info_book = 0;
    // With a time, every search of the analysis shares it: the first gets what is left of it
    // after setting up, the principal line's searches what the first left over.
    auto msLeft = [&] {
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - began)
                               .count();
        return timeMs - static_cast<long long>(spent);
    };
    auto search = [&](int& x, int& y) {
        if (timeMs > 0) {
            // The search stops 30 ms before its budget; below that there is no search left.
            const long long left = msLeft();
            if (left < 40) return false;
            ai->growthDeepening = true;
            ai->threatSearch = true;
            info_timeout_turn = static_cast<int>(left);
            info_time_left = 1000000000;
            ai->yourTurn(x, y, 0, 0);
        } else {
            int depth = 0, time = 0;
            AILevel::searchArgs(level, depth, time);
            ai->yourTurn(x, y, depth, time);
        }
        r.nodes += ai->turnNodes;
        return true;
    };
    int x = -1, y = -1;
    if (!search(x, y)) {
        // Too little time for any search: the first candidate the model offers.
        OXMove list[AIVazeru::MAX_CAND];
        int n = 0;
        ai->generateCand(list, n);
        x = n > 0 ? list[0].x - 4 : MoveNotation::SIZE / 2;
        y = n > 0 ? list[0].y - 4 : MoveNotation::SIZE / 2;
    }
    r.best = nameOf(x, y);
    r.value = ai->searchValue;
    r.depth = ai->searchDepth;

    // The threat solver for the side to move, then for the other side as if it moved now.
    const int q = ai->quickWinSearch();
    if (q > 0) r.winPlies = q;
    if (q < 0) r.lossPlies = -q;
    if (r.lossPlies == 0) {
        ai->setWho(static_cast<OXPiece>(!record.who));
        const int other = ai->quickWinSearch();
        if (other > 0) r.threatPlies = other;
        ai->setWho(static_cast<OXPiece>(record.who));
    }

    // A root with one candidate (the answer to a four, say) comes back unsearched, valued 0:
    // play such forced moves and search the position behind them, so the value means
    // something. Each ply back turns the value round and, when decided, a step nearer zero.
    OXGame walk = record;
    int placed = 0;
    int sign = 1, steps = 0;
    while (ai->turnNodes == 0 && ai->searchValue == 0 && placed < kMaxLine &&
           walk.at(x, y) == PIECE_EMPTY && walk.moveCount > 0) {
        if (!r.line.empty()) r.line += ' ';
        r.line += nameOf(x, y);
        walk.move(x, y);
        ai->move(x, y);
        ++placed;
        if (walk.finished || !search(x, y)) break;
        sign = -sign;
        ++steps;
    }
    if (steps > 0) {
        int v = ai->searchValue;
        const bool decided = v >= AIVazeru::WIN_MIN || v <= -AIVazeru::WIN_MIN;
        if (decided) v += v > 0 ? -steps : steps;
        r.value = sign * v;
        if (walk.finished)
            r.value = walk.winner == 2
                          ? 0
                          : (walk.winner == record.who ? 1 : -1) * (AIVazeru::WIN_MAX - placed);
    }
    if (r.winPlies == 0 && r.value >= AIVazeru::WIN_MIN) r.winPlies = AIVazeru::WIN_MAX - r.value;
    if (r.lossPlies == 0 && r.value <= -AIVazeru::WIN_MIN)
        r.lossPlies = AIVazeru::WIN_MAX + r.value;
    if (r.lossPlies > 0) r.threatPlies = 0;

    // The rest of the principal line: each position's stored best reply, while the table has
    // one.
    const bool decided = r.winPlies > 0 || r.lossPlies > 0;
    const long long searched = r.nodes;  // the line's searches are not the analysis's
    int cx = x, cy = y;
    while (!walk.finished && placed < kMaxLine && walk.at(cx, cy) == PIECE_EMPTY) {
        if (!r.line.empty()) r.line += ' ';
        r.line += nameOf(cx, cy);
        walk.move(cx, cy);
        ai->_move(cx + 4, cy + 4, true);
        ++placed;
        if (walk.finished) break;
        const AIVazeru::HashEntry* e = ai->hashCurrent;
        if (e != nullptr && e->check1 == ai->hashCheck1 && e->check2 == ai->hashCheck2 &&
            e->x != 0) {
            cx = e->x - 4;
            cy = e->y - 4;
        } else if (decided) {
            // A decided line ends in the threat solver, which keeps no moves: ask the search
            // for each move of it (quick, the threats leave few candidates).
            if (!search(cx, cy)) break;
        } else {
            break;
        }
    }
    info_book = bookBefore;
    r.nodes = searched;
    return r;
}

int AnalyseCommand::run(int argc, char** argv) {
    Args args;
    if (!args.parse(argc, argv, 2, {"level", "time"}, {}, true)) return 2;
    if (args.has("level") && args.has("time")) {
        std::fprintf(stderr, "analyse: give --level or --time, not both\n");
        return 2;
    }
    long long level = 2, timeMs = 0;
    if (!args.getInt("level", 1, 2, 2, level) || !args.getInt("time", 1, 3600000, 0, timeMs))
        return 2;
    GameInput in;
    OXGame record;
    std::string error;
    if (!in.read(args.words(), error) || !in.replay(record, error)) {
        std::fprintf(stderr, "analyse: %s\n", error.c_str());
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const Report r = analyse(in, record, static_cast<int>(level), static_cast<int>(timeMs));
    const long long ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0)
            .count();
    if (r.over) {
        if (record.winner != 2)
            std::printf("the game is over: %s made five\n", in.colourOf(record.winner));
        else
            std::printf("the game is over: the board is full\n");
        return 0;
    }
    const char* mover = in.colourOf(r.toMove);
    const char* other = in.colourOf(!r.toMove);
    std::printf("after %d moves, %s to move\n", record.moveCount, mover);
    std::printf("best move: %s\n", r.best.c_str());
    if (r.depth == 0 && r.nodes > 0)
        std::printf("value: %d (the clock cut the last depth short, %lld nodes, %lld ms)\n",
                    r.value, r.nodes, ms);
    else
        std::printf("value: %d (depth %d, %lld nodes, %lld ms)\n", r.value, r.depth, r.nodes, ms);
    std::printf("principal line: %s\n", r.line.c_str());
    if (r.winPlies > 0)
        std::printf("forced win for %s (to move): yes, in %d plies\n", mover, r.winPlies);
    else
        std::printf("forced win for %s (to move): none found\n", mover);
    if (r.lossPlies > 0)
        std::printf("forced win for %s: yes, in %d plies whatever %s plays\n", other, r.lossPlies,
                    mover);
    else if (r.threatPlies > 0)
        std::printf("forced win for %s: none found (it threatens one in %d plies if left alone)\n",
                    other, r.threatPlies);
    else
        std::printf("forced win for %s: none found\n", other);
    return 0;
}
