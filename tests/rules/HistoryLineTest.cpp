// The players' move notation and the game history's lines: names of every cell both ways, the
// errors that name the bad token, each kind of ending written and read back, and torn,
// damaged or inconsistent lines refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "rules/HistoryLine.h"
#include "rules/MoveNotation.h"

namespace {

// Exercises move notation and the one-line game record in both directions. Notation tests turn
// cells into names and text into move lists, then back again. History tests build a record from
// parsed or generated moves, format it, parse the line and compare what returns. The refusal cases
// instead edit a formatted line or seal a hand-written body with a fresh checksum, so that each
// one reaches the check it is aimed at. Errors are matched by their opening words only.
TEST(MoveNotation, EveryCellRoundTrips) {
    char name[4];
    for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 13; ++y) {
            ASSERT_TRUE(MoveNotation::cellName(x, y, name));
            int bx = -1, by = -1;
            ASSERT_TRUE(MoveNotation::parseCell(name, bx, by)) << name;
            EXPECT_EQ(bx, x) << name;
            EXPECT_EQ(by, y) << name;
        }
    // These fixed pairs pin the orientation, which a round trip alone would not: the letter is 'a'
    // plus x, while the number is 13 minus y. So x=7, y=3 gives 'h' and 13-3=10, "h10", and y=12
    // is row 1.
    const struct {
        int x, y;
        const char* name;
    } fixed[] = {{0, 12, "a1"}, {12, 0, "m13"}, {0, 0, "a13"}, {6, 6, "g7"}, {7, 3, "h10"}};
    for (const auto& f : fixed) {
        MoveNotation::cellName(f.x, f.y, name);
        EXPECT_STREQ(name, f.name);
    }
    EXPECT_FALSE(MoveNotation::cellName(13, 0, name));
    // A refused cell must also clear the buffer, which still held "h10" from the last fixed pair.
    EXPECT_STREQ(name, "");
    EXPECT_FALSE(MoveNotation::cellName(0, -1, name));
}

TEST(MoveNotation, MoveListsAndTheirErrors) {
    const struct {
        const char* text;
        int count;          // moves read, or -1 for an error
        const char* error;  // the start of the error
    } cases[] = {
        {"h7 g8 i9", 3, ""},
        {"", 0, ""},
        {"  h7,\tG8 \r\n", 2, ""},
        {"m13 a1 A13 M1", 4, ""},
        {"h7 n1", -1, "move 2 'n1': not a cell"},
        {"a0", -1, "move 1 'a0': not a cell"},
        {"a14", -1, "move 1 'a14': not a cell"},
        {"a01", -1, "move 1 'a01': not a cell"},
        {"h", -1, "move 1 'h': not a cell"},
        {"7h", -1, "move 1 '7h': not a cell"},
        {"h7x", -1, "move 1 'h7x': not a cell"},
        {"h-1", -1, "move 1 'h-1': not a cell"},
        {"h7 g8 h7", -1, "move 3 'h7': that cell is taken already"},
        {"h7 H7", -1, "move 2 'H7': that cell is taken already"},
        {"h7 abcdefghijklmnopqrstuvwxyz", -1, "move 2 'abcdefghijklmnop...': not a cell"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GameMoves m;
        std::string error;
        const bool ok = MoveNotation::parseMoves(c.text, m, error);
        // A count of 0 is a success, so empty text must parse to an empty list; only -1 expects
        // failure.
        EXPECT_EQ(ok, c.count >= 0) << error;
        if (ok) {
            EXPECT_EQ(m.count, c.count);
            // The formatted text may differ from the input in case, commas and spacing, so it is
            // parsed again and the cells are compared instead of the strings.
            std::string back;
            MoveNotation::formatMoves(m, back);
            GameMoves again;
            ASSERT_TRUE(MoveNotation::parseMoves(back, again, error));
            // Stops the test on a mismatch, so the loop below never compares cells beyond either
            // list's count.
            ASSERT_EQ(again.count, m.count);
            for (int i = 0; i < m.count; ++i) {
                EXPECT_EQ(again.cell[i][0], m.cell[i][0]);
                EXPECT_EQ(again.cell[i][1], m.cell[i][1]);
            }
        } else {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test and the rest of the message may change freely.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        }
    }
}

GameMoves movesOf(const char* text) {
    GameMoves m;
    std::string error;
    // EXPECT is used because ASSERT returns without a value and cannot be used in a function that
    // returns one.
    EXPECT_TRUE(MoveNotation::parseMoves(text, m, error)) << error;
    return m;
}

// A full board with no five: pairs of columns alternate from row to row; the colour with more
// cells moves first, and the two colours alternate.
GameMoves drawnGame() {
    GameMoves m;
    int lists[2][169][2];
    int n[2] = {0, 0};
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            // Row 0 reads 0011001100110 and row 1 is its inverse, so runs are at most two along a
            // row or diagonal and one down a column. Even rows hold seven 0s and odd rows six,
            // which gives 7*7 + 6*6 = 85 cells of 0 and 84 of 1.
            const int c = (x / 2 + y) % 2;
            lists[c][n[c]][0] = x, lists[c][n[c]][1] = y, ++n[c];
        }
    // The side that moves first places 85 of the 169 stones, so it must take the larger list;
    // otherwise the loop below would read past the filled part of the smaller one.
    const int first = n[0] > n[1] ? 0 : 1;
    for (int i = 0; i < 169; ++i) {
        const int c = i % 2 == 0 ? first : !first;
        const int k = i / 2;
        m.add(lists[c][k][0], lists[c][k][1]);
    }
    return m;
}

HistoryLine game(HistoryLine::Result r, int firstColour, const GameMoves& moves) {
    HistoryLine h;
    // The one-digit minute and second show the zero padding: the expected line has 21:07:09.
    // Changing these values means changing the literal lines in the tests too.
    h.year = 2026, h.month = 12, h.day = 24, h.hour = 21, h.minute = 7, h.second = 9;
    h.gameType = 0;
    h.level = 2;
    h.firstColour = firstColour;
    h.result = r;
    h.moves = moves;
    return h;
}

// Each kind of ending goes through its line and back unchanged.
TEST(HistoryLine, EachEndingRoundTrips) {
    // Five down column g by the side that moved first, and by the side that moved second.
    const GameMoves fiveFirst = movesOf("g7 a1 g8 a2 g9 a3 g10 a4 g11");
    // Ten moves, so the second side places the last stone, g11. Paired with firstColour 1 below,
    // white opens and black owns the five.
    const GameMoves fiveSecond = movesOf("m13 g7 a1 g8 a2 g9 a3 g10 b5 g11");
    // The resignation cases cover a game with no moves at all, given up by the side that was not
    // due to open.
    const struct {
        HistoryLine h;
        const char* expect;  // the line, up to its checksum
    } cases[] = {
        {game(HistoryLine::BLACK_FIVE, 0, fiveFirst),
         "tessel1 when=2026-12-24T21:07:09 type=single level=2 first=black result=black-five "
         "moves=9 g7 a1 g8 a2 g9 a3 g10 a4 g11"},
        {game(HistoryLine::BLACK_FIVE, 1, fiveSecond), nullptr},
        {game(HistoryLine::WHITE_FIVE, 1, fiveFirst), nullptr},
        {game(HistoryLine::DRAW, 0, drawnGame()), nullptr},
        {game(HistoryLine::WHITE_RESIGNED, 0, movesOf("g7 h8 f6")), nullptr},
        {game(HistoryLine::BLACK_RESIGNED, 1, GameMoves()), nullptr},
    };
    for (const auto& c : cases) {
        const std::string line = c.h.format();
        SCOPED_TRACE(line);
        if (c.expect) {
            // The checksum suffix is 13 characters: a space, "crc=" and eight hex digits.
            EXPECT_EQ(line.substr(0, line.size() - 13), c.expect);
        }
        HistoryLine back;
        std::string error;
        // The added newline must be accepted, as when a line is read with its ending; the parse
        // further down passes none.
        ASSERT_TRUE(HistoryLine::parse(line + "\n", back, error)) << error;
        // Formatting the parsed record again also covers the date, type, level and first colour,
        // which are not compared one by one.
        EXPECT_EQ(back.format(), line);
        EXPECT_EQ(back.result, c.h.result);
        EXPECT_EQ(back.moves.count, c.h.moves.count);
    }
    // The cases above all use type 0 with level 2; this one covers the other type, with level 0.
    HistoryLine two = game(HistoryLine::WHITE_RESIGNED, 0, movesOf("g7"));
    two.gameType = 1;
    two.level = 0;
    HistoryLine back;
    std::string error;
    ASSERT_TRUE(HistoryLine::parse(two.format(), back, error)) << error;
    EXPECT_EQ(back.gameType, 1);
    EXPECT_EQ(back.level, 0);
}

// The body sealed with its checksum, as format() would, so a test can write a line whose
// checksum is right and whose fields are not.
std::string seal(const std::string& body) {
    // The suffix needs 14 bytes with its terminator, so 16 is enough.
    char crc[16];
    std::snprintf(crc, sizeof crc, " crc=%08x", HistoryLine::crc32(body));
    return body + crc;
}

TEST(HistoryLine, TornDamagedAndInconsistentLinesAreRefused) {
    const std::string good =
        game(HistoryLine::BLACK_FIVE, 0, movesOf("g7 a1 g8 a2 g9 a3 g10 a4 g11")).format();
    const std::string head = "tessel1 when=2026-12-24T21:07:09 type=single level=2 first=black ";
    std::string flipped = good;
    // The move becomes h10, a valid and free cell, so the notation still reads well. It also
    // breaks the five, yet the expected error is the checksum's, which must therefore be tested
    // before the game is replayed.
    flipped[good.find("g10")] = 'h';  // one move changed, the old checksum kept
    // The expected errors also fix the order of the checks. Text without the leading tag is
    // refused as no history line before its checksum is looked for, and a bad field is named
    // before the result is compared with the moves: the bad-date case claims a draw after 0 moves,
    // but only the date is reported.
    const struct {
        std::string line;
        const char* error;  // the start of the error
    } cases[] = {
        {good.substr(0, good.size() - 1), "no checksum at the end"},
        {good.substr(0, good.size() / 2), "no checksum at the end"},
        {"", "not a history line"},
        {"g7 h8", "not a history line"},
        {"\x01\x02garbage", "not a history line"},
        {flipped, "checksum does not match"},
        {good.substr(0, good.size() - 8) + "XYZ01234", "checksum 'XYZ01234' is not 8 hex"},
        {seal(head + "result=black-five moves=8 g7 a1 g8 a2 g9 a3 g10 a4 g11"),
         "field 'moves=8': the line holds 9 moves"},
        {seal(head + "result=black-five moves=10 g7 a1 g8 a2 g9 a3 g10 a4 g11 a5"),
         "move 10 'a5': the game was over"},
        {seal(head + "result=white-five moves=9 g7 a1 g8 a2 g9 a3 g10 a4 g11"),
         "result=white-five does not follow"},
        {seal(head + "result=draw moves=3 g7 a1 g8"), "result=draw does not follow"},
        {seal(head + "result=black-resigned moves=9 g7 a1 g8 a2 g9 a3 g10 a4 g11"),
         "result=black-resigned does not follow"},
        {seal(head + "result=black-five moves=3 g7 a1 z8"), "move 3 'z8': not a cell"},
        {seal(head + "result=black-five moves=2 g7 g7"), "move 2 'g7': that cell is taken"},
        {seal("tessel1 when=2026-13-24T21:07:09 type=single level=2 first=black result=draw "
              "moves=0"),
         "field 'when=2026-13-24T21:07:09'"},
        {seal("tessel1 when=2026-12-24T21:07:09 type=triple level=2 first=black result=draw "
              "moves=0"),
         "field 'type=triple'"},
        {seal("tessel1 when=2026-12-24T21:07:09 type=single level=3 first=black result=draw "
              "moves=0"),
         "field 'level=3'"},
        {seal("tessel1 when=2026-12-24T21:07:09 type=single level=2 first=red result=draw "
              "moves=0"),
         "field 'first=red'"},
        {seal(head + "result=win moves=0"), "field 'result=win'"},
        {seal(head + "result=draw moves=-1"), "field 'moves=-1'"},
        {seal(head + "result=draw"), "field '': expected moves=N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        HistoryLine h;
        std::string error;
        EXPECT_FALSE(HistoryLine::parse(c.line, h, error));
        // In the last case the line ends before its moves field, and the error quotes the absent
        // token as an empty string.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

}  // namespace
