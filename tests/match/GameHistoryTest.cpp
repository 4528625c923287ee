// The game history: one line per finished game (five, full board, resignation) and none for a
// game abandoned by a restart; a torn or garbage line in the file is skipped on reading.
#include "match/GameHistory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/io/LineFile.h"
#include "tests/match/BoardFixture.h"

namespace {

class GameHistoryTest : public BoardFixture {
  protected:
    std::vector<HistoryLine> history() {
        std::vector<HistoryLine> lines;
        EXPECT_TRUE(GameHistory::read(lines));
        return lines;
    }
    static std::string moves(const HistoryLine& line) {
        std::string text;
        MoveNotation::formatMoves(line.moves, text);
        return text;
    }
};

// The first count moves of the board-filling order (no five anywhere), and the cell of the
// next one.
std::string fullBoardRecord(int count, int& lastX, int& lastY) {
    std::vector<std::pair<int, int>> order = fullBoardOrder();
    std::string text = recordOf(order, count);
    lastX = order[count].first;
    lastY = order[count].second;
    return text;
}

TEST_F(GameHistoryTest, EachKindOfEndingWritesOneLineAndAnAbandonedGameNone) {
    // Five: two people, black down column g from the centre, white beside it.
    settings(1, 2, 0, 0);
    startBoard();
    const int five[][2] = {{6, 6}, {5, 6}, {6, 5}, {5, 5}, {6, 4}, {5, 4}, {6, 3}, {5, 3}, {6, 2}};
    for (const auto& cell : five) tapCell(cell[0], cell[1]);
    ASSERT_EQ(board->getGameState(), GameState::FiveInARow);
    // Written at once, not after the 3.5 s show, and only once.
    ASSERT_EQ(history().size(), 1u);
    play(4.0);
    ASSERT_EQ(board->getGameState(), GameState::GameOver);

    // A full board: the last stone of 169.
    int x = 0, y = 0;
    settings(1, 2, 0, 0, fullBoardRecord(168, x, y));
    startBoard();
    tapCell(x, y);
    ASSERT_EQ(board->getGameState(), GameState::GameOver);

    // Resignation of the side to move (white, after three stones).
    settings(1, 2, 0, 0, "6|6#7|7#5|5");
    startBoard();
    board->loseGame();

    // Abandoned: two stones, then a restart and leaving the board.
    settings(1, 2, 0, 0);
    startBoard();
    tapCell(6, 6);
    tapCell(7, 7);
    board->restartGame();
    play(0.5);
    board->removeFromParent();
    frames(1);

    std::vector<HistoryLine> lines = history();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].result, HistoryLine::BLACK_FIVE);
    EXPECT_EQ(moves(lines[0]), "g7 f7 g8 f8 g9 f9 g10 f10 g11");
    EXPECT_EQ(lines[0].gameType, 1);
    EXPECT_EQ(lines[0].level, 2);
    EXPECT_EQ(lines[0].firstColour, 0);
    EXPECT_EQ(lines[1].result, HistoryLine::DRAW);
    EXPECT_EQ(lines[1].moves.count, 169);
    EXPECT_EQ(lines[2].result, HistoryLine::WHITE_RESIGNED);
    EXPECT_EQ(moves(lines[2]), "g7 h6 f8");
}

TEST_F(GameHistoryTest, ASinglePlayerGameNamesItsLevelAndWhoMovedFirst) {
    // The person is white and moves first against the middle AI, then resigns at once.
    settings(0, 1, 1, 1);
    startBoard();
    board->loseGame();
    std::vector<HistoryLine> lines = history();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].gameType, 0);
    EXPECT_EQ(lines[0].level, 1);
    EXPECT_EQ(lines[0].firstColour, 1);
    EXPECT_EQ(lines[0].result, HistoryLine::WHITE_RESIGNED);
    EXPECT_EQ(lines[0].moves.count, 0);
}

// A hand-edited store may hold any level; the line names the level the AIs played, so the
// history's readers (the game's, tessel-ai replay) take it.
TEST_F(GameHistoryTest, AStoredLevelOutOfRangeIsWrittenAsTheLevelPlayed) {
    struct Case {
        int stored, written;
    };
    for (const Case& c : {Case{7, 2}, Case{-1, 0}, Case{std::numeric_limits<int>::max(), 2},
                          Case{std::numeric_limits<int>::min(), 0}}) {
        settings(1, c.stored, 0, 0, "6|6#7|7#5|5");
        startBoard();
        board->loseGame();
        std::vector<HistoryLine> lines = history();
        ASSERT_FALSE(lines.empty()) << c.stored << ": the line does not read back";
        EXPECT_EQ(lines.back().level, c.written) << c.stored;
        EXPECT_EQ(moves(lines.back()), "g7 h6 f8") << c.stored;
        board->removeFromParent();
        frames(1);
        std::remove(GameHistory::path().c_str());
    }
}

TEST_F(GameHistoryTest, TornAndGarbageLinesAreSkippedAndTheRestRead) {
    HistoryLine game;
    game.gameType = 1;
    game.result = HistoryLine::BLACK_RESIGNED;
    game.moves.add(6, 6);
    game.moves.add(7, 7);
    const std::string whole = game.format();
    std::string edited = whole;
    edited[edited.find("h6")] = 'j';  // a move changed under its checksum
    {
        std::ofstream out(GameHistory::path(), std::ios::binary);
        out << "garbage that is no game\n"
            << whole << "\n"
            << edited << "\n"
            << std::string(engine::LineFile::kMaxLine + 1, 'x') << "\n"
            << whole.substr(0, whole.size() / 2);  // torn: the append was cut short
    }
    std::vector<HistoryLine> lines = history();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(moves(lines[0]), "g7 h6");

    // The next game goes on a line of its own, after the torn one, and reads back whole.
    ASSERT_TRUE(GameHistory::append(game));
    lines = history();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(moves(lines[1]), "g7 h6");
}

}  // namespace
