// The analysis of a position: known forced wins for the side to move and against it, found
// with a best move that starts them and a principal line that is legal and leads there; a
// quiet middle game claims none.
#include <gtest/gtest.h>

#include <string>

#include "app/ai/AnalyseCommand.h"
#include "app/ai/GameInput.h"
#include "rules/AIVazeru.h"

namespace {

struct Analysis {
    GameInput in;
    OXGame record;
    AnalyseCommand::Report report;
};

Analysis analyse(const std::string& moves, int level, int timeMs) {
    Analysis a;
    std::string error;
    EXPECT_TRUE(a.in.read({moves}, error)) << error;
    EXPECT_TRUE(a.in.replay(a.record, error)) << error;
    a.report = AnalyseCommand::analyse(a.in, a.record, level, timeMs);
    return a;
}

// The line read as moves after the position: legal, and when `five` ending in a five.
void checkLine(const Analysis& a, bool five) {
    GameInput line;
    std::string error;
    ASSERT_TRUE(line.read({a.report.line}, error)) << error;
    OXGame g = a.record;
    for (int i = 0; i < line.game.moves.count; ++i) {
        ASSERT_FALSE(g.finished) << a.report.line;
        ASSERT_EQ(g.at(line.game.moves.cell[i][0], line.game.moves.cell[i][1]), PIECE_EMPTY)
            << a.report.line;
        g.move(line.game.moves.cell[i][0], line.game.moves.cell[i][1]);
    }
    if (five) {
        EXPECT_NE(g.winner, 2) << a.report.line;
    }
}

TEST(AnalyseCommand, FindsKnownForcedWins) {
    const struct {
        const char* what;
        const char* moves;
        const char* answers;  // moves that win (or the only defence), space-separated
        int win, loss;        // plies: the side to move wins / loses whatever it plays
        bool threat;          // the other side would have a forced win if given the move
    } cases[] = {
        // Black's fours on columns c and f and the diagonal leave white no time: its own open
        // three on row 3 is one move too slow.
        {"win by fours", "c11 c12 c10 f12 c9 b8 d8 h8 e8 i3 f11 j3 f10 k3 f9 m13", "c8 f8 c7 f7", 5,
         0, true},
        {"open four next move", "g7 h8 g8 h7 g9 h9", "g10 g6", 3, 0, true},
        {"lost to an open four", "g7 h8 g8 h7 g9 h9 g10", "g11 g6", 0, 2, false},
        {"quiet middle game", "g7 h7 f6 i8 g6 g8 h8 e5 f7 f5 h5 e8 i6 e6 e7 g4 j6 h6 d7 c7 d8 g5",
         nullptr, 0, 0, false},
    };
    for (const auto& c : cases)
        for (int level = 1; level <= 2; ++level) {
            // The game's levels: fixed depths, so no clock decides the outcome.
            SCOPED_TRACE(::testing::Message() << c.what << ", level " << level);
            const Analysis a = analyse(c.moves, level, 0);
            const AnalyseCommand::Report& r = a.report;
            ASSERT_FALSE(r.over);
            if (c.answers) {
                EXPECT_NE((std::string(" ") + c.answers + " ").find(" " + r.best + " "),
                          std::string::npos)
                    << r.best;
            }
            EXPECT_EQ(r.line.rfind(r.best, 0), 0u) << r.line;
            EXPECT_EQ(r.winPlies, c.win);
            EXPECT_EQ(r.lossPlies, c.loss);
            EXPECT_EQ(r.threatPlies > 0, c.threat);
            if (c.win > 0) {
                EXPECT_EQ(r.value, AIVazeru::WIN_MAX - c.win);
            }
            if (c.loss > 0) {
                EXPECT_EQ(r.value, -(AIVazeru::WIN_MAX - c.loss));
            }
            if (c.win == 0 && c.loss == 0) {
                EXPECT_LT(std::abs(r.value), AIVazeru::WIN_MIN);
            }
            checkLine(a, c.win > 0 || c.loss > 0);
        }
}

TEST(AnalyseCommand, AFinishedGameIsNotSearched) {
    const Analysis a = analyse("g7 h8 g8 h7 g9 h9 g10 g11 g6", 2, 0);
    EXPECT_TRUE(a.report.over);
    EXPECT_EQ(a.record.winner, 0);
}

}  // namespace
