// tessel-ai match --a L --b L --games N [--seed S] [--size 13]: plays games between two
// levels, alternating who moves first and with no display delay, then prints wins, losses and
// draws per level and per colour, the average game length and the time per move.
#include "app/ai/MatchCommand.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/ai/Args.h"
#include "app/ai/LevelAI.h"
#include "rules/OXGame.h"
#include "rules/Random.h"

namespace {

// Plays a series of games between two AI levels and prints the tally. run reads the options and
// calls play, which has playGame play each game and adds its outcome to the two Side records;
// percentile later condenses their move times for the table. playGame knows only black and white,
// and play maps these back to A and B. g_slowMs is shared by the whole file and has to be set
// before play starts.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Nearest rank, with halves rounded up: for 10 values, p = 0.5 gives 4.5 + 0.5 = 5, the sixth
    // smallest, and p = 0.99 gives index 9, the largest.
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

// One game; black is the side that moves first. Returns the winner's index into `sides`
// (0 for black, 1 for white) or 2 for a draw, and the number of moves in `length`.
// Moves slower than this many milliseconds are reported with their position (0: never).
double g_slowMs = 0;

// The OXGame record decides whose turn it is and when the game ends; the AIs only propose moves.
int playGame(MatchCommand::Side* black, MatchCommand::Side* white, int size, int& length) {
    LevelAI ai[2] = {LevelAI(black->level), LevelAI(white->level)};
    MatchCommand::Side* sides[2] = {black, white};
    OXGame game;
    game.start(size);
    ai[0].start(size);
    ai[1].start(size);
    while (!game.finished) {
        // The side to move doubles as the index into ai and sides, so 0 has to mean black in both
        // arrays.
        const int s = game.who;
        int x = -1, y = -1;
        const auto t0 = std::chrono::steady_clock::now();
        ai[s].choose(x, y);
        const auto t1 = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        sides[s]->moveMs.push_back(ms);
        // The answer has not been played yet, so the moves listed are exactly the position the AI
        // had to answer.
        if (g_slowMs > 0 && ms > g_slowMs) {
            std::fprintf(stderr,
                         "slow move: level %d took %.0f ms to answer with %d,%d:", sides[s]->level,
                         ms, x, y);
            for (int i = 0; i < game.moveCount; ++i)
                std::fprintf(stderr, " %d,%d", game.moves[i][0], game.moves[i][1]);
            std::fprintf(stderr, "\n");
        }
        // Checked before the record or either AI takes the move, so length leaves the refused move
        // out.
        if (game.at(x, y) != PIECE_EMPTY) {
            std::fprintf(stderr, "level %d played the illegal move %d,%d at move %d\n",
                         sides[s]->level, x, y, game.moveCount + 1);
            sides[s]->illegal += 1;
            length = game.moveCount;
            // The opponent wins: an illegal move by side 0 returns 1, and play counts it as an
            // ordinary loss.
            return !s;
        }
        game.move(x, y);
        // The mover's own AI is told as well, so the record and both AIs receive the same moves in
        // the same order.
        ai[0].move(x, y);
        ai[1].move(x, y);
    }
    length = game.moveCount;
    return game.winner;
}

}  // namespace

MatchCommand::Result MatchCommand::play(int a, int b, long long games, int size, bool progress) {
    Result res;
    Side* side = res.side;
    side[0].level = a;
    side[1].level = b;
    for (long long g = 0; g < games; ++g) {
        // A moves first in even games, B in odd ones.
        const int first = static_cast<int>(g % 2);
        // In game g = 1, first is 1, so B's record becomes black and A's white.
        Side* black = &side[first];
        Side* white = &side[!first];
        int length = 0;
        const int winner = playGame(black, white, size, length);
        res.totalLength += length;
        const char* result = "draw";
        if (winner == 2) {
            // Each player's draw goes under the colour it had: index 0 for black, 1 for white.
            black->draws[0] += 1;
            white->draws[1] += 1;
        } else {
            Side* w = winner == 0 ? black : white;
            Side* l = winner == 0 ? white : black;
            // winner is also the winning colour's index. If white wins, winner is 1: white gains
            // wins[1] and black losses[0].
            w->wins[winner] += 1;
            l->losses[!winner] += 1;
            // Comparing addresses turns the winning colour back into A or B.
            result = w == &side[0] ? "A wins" : "B wins";
        }
        if (progress) {
            std::printf("game %3lld: A (level %d) %s, %3d moves, %s\n", g + 1, side[0].level,
                        first == 0 ? "black" : "white", length, result);
            // Flushed after each game so that progress shows during a long match even when the
            // output goes to a pipe or file.
            std::fflush(stdout);
        }
    }

    return res;
}

int MatchCommand::run(int argc, char** argv) {
    Args args;
    if (!args.parse(argc, argv, 2, {"a", "b", "games", "seed", "size", "slow"})) return 2;
    long long a = 0, b = 0, games = 0, seed = -1, size = 13, slow = 0;
    if (!args.getInt("slow", 0, 1000000, 0, slow)) return 2;
    g_slowMs = static_cast<double>(slow);
    // At least one game is required, which keeps the divisions by games below away from zero. The
    // level ranges start at 0, so LevelAI::FREE (-1) cannot be chosen here.
    if (!args.getInt("a", 0, 2, 2, a) || !args.getInt("b", 0, 2, 1, b) ||
        !args.getInt("games", 1, 100000, 10, games) ||
        !args.getInt("seed", -1, 1LL << 62, -1, seed) || !args.getInt("size", 5, 32, 13, size))
        return 2;
    // Seeded once before the first game, so the games share one random sequence; the default of -1
    // skips this.
    if (seed >= 0) _setRandomSeed(static_cast<uint64_t>(seed));

    const Result res =
        play(static_cast<int>(a), static_cast<int>(b), games, static_cast<int>(size), true);
    const Side* side = res.side;
    const long long totalLength = res.totalLength;
    std::printf("\n%-12s %5s %5s %5s %8s %8s %8s %9s %9s %9s\n", "player", "wins", "loss", "draw",
                "black", "white", "score", "med ms", "p99 ms", "max ms");
    for (int i = 0; i < 2; ++i) {
        const Side& s = side[i];
        const int w = s.wins[0] + s.wins[1], l = s.losses[0] + s.losses[1],
                  d = s.draws[0] + s.draws[1];
        char black[24], white[24], score[16];
        std::snprintf(black, sizeof black, "%d-%d-%d", s.wins[0], s.losses[0], s.draws[0]);
        std::snprintf(white, sizeof white, "%d-%d-%d", s.wins[1], s.losses[1], s.draws[1]);
        // A draw counts as half a win: 6 wins and 2 draws in 10 games give 70.0%.
        std::snprintf(score, sizeof score, "%.1f%%", 100.0 * (w + 0.5 * d) / games);
        char name[16];
        std::snprintf(name, sizeof name, "%c level %d", i == 0 ? 'A' : 'B', s.level);
        // percentile takes its vector by value, so sorting leaves moveMs in playing order. A
        // player that made no moves shows 0.
        std::printf("%-12s %5d %5d %5d %8s %8s %8s %9.1f %9.1f %9.1f\n", name, w, l, d, black,
                    white, score, percentile(s.moveMs, 0.5), percentile(s.moveMs, 0.99),
                    percentile(s.moveMs, 1.0));
        // These games are already among the losses above; the line only tells how many had this
        // cause.
        if (s.illegal) std::printf("%-12s lost %d games by illegal moves\n", name, s.illegal);
    }
    std::printf("(black/white columns: wins-losses-draws with that colour; black moves first)\n");
    std::printf("games: %lld, average length: %.1f moves\n", games,
                static_cast<double>(totalLength) / games);
    // The peak covers the whole process, so it cannot be split between the two levels.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
