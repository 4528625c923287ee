// The move notation players write games in: a column letter a-m from the left and a row
// number 1-13 from the bottom ("h7"), moves separated by spaces. Board cells count rows
// from the top, so cell (x, y) is written 'a' + x and 13 - y.
#pragma once

#include <string>
#include <string_view>

// The moves of one game on the 13 x 13 board, in play order; a plain value with no heap parts.
struct GameMoves {
    static constexpr int MAX = 169;
    int count = 0;
    unsigned char cell[MAX][2] = {};  // x from the left, y from the top

    void add(int x, int y) {
        cell[count][0] = static_cast<unsigned char>(x);
        cell[count][1] = static_cast<unsigned char>(y);
        ++count;
    }
};

class OXGame;

class MoveNotation {
  public:
    static constexpr int SIZE = 13;

    // Writes the name of board cell (x, y) and a terminating zero into out; false (out
    // empty) off the board.
    static bool cellName(int x, int y, char (&out)[4]);
    // Reads one cell name ("a1" to "m13", letters in either case); false when it is none.
    static bool parseCell(std::string_view token, int& x, int& y);
    // Appends the moves as names separated by single spaces.
    static void formatMoves(const GameMoves& moves, std::string& out);
    // The moves of a game record in play order (its first GameMoves::MAX).
    static GameMoves movesOf(const OXGame& game);
    // Reads moves separated by spaces or tabs (commas and a trailing newline are fine too).
    // False for a token that is no cell or a cell played twice, with `error` naming the
    // token and its place ("move 3 'z9': ...").
    static bool parseMoves(std::string_view text, GameMoves& out, std::string& error);
};
