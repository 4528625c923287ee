// Cell names and move lists in the players' notation, read and written without allocating
// beyond the caller's strings.
#include "rules/MoveNotation.h"

#include "rules/OXGame.h"

// Because out is emptied before the range check, a failed call still leaves a valid empty string.
// Four bytes fit the longest name, such as m13, with its zero.
bool MoveNotation::cellName(int x, int y, char (&out)[4]) {
    out[0] = '\0';
    if (x < 0 || y < 0 || x >= SIZE || y >= SIZE) return false;
    const int row = SIZE - y;
    out[0] = static_cast<char>('a' + x);
    // Rows end at 13, so the tens digit can only be 1: y 0 gives row 13, written as 1 and then 13
    // - 10 = 3.
    if (row >= 10) {
        out[1] = '1';
        out[2] = static_cast<char>('0' + row - 10);
        out[3] = '\0';
    } else {
        out[1] = static_cast<char>('0' + row);
        out[2] = '\0';
    }
    return true;
}

bool MoveNotation::parseCell(std::string_view t, int& x, int& y) {
    if (t.size() < 2 || t.size() > 3) return false;
    char letter = t[0];
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter < 'a' || letter >= 'a' + SIZE) return false;
    // No sign, no leading zero: "h07" or "h+7" would be a typing slip, not a row.
    if (t[1] < '1' || t[1] > '9') return false;
    int row = t[1] - '0';
    if (t.size() == 3) {
        if (t[2] < '0' || t[2] > '9') return false;
        row = row * 10 + (t[2] - '0');
    }
    // Two digits can reach 99, so the upper bound is tested here: m13 gives 1 * 10 + 3 = 13 and y
    // 0, while a14 fails.
    if (row > SIZE) return false;
    x = letter - 'a';
    y = SIZE - row;
    return true;
}

void MoveNotation::formatMoves(const GameMoves& moves, std::string& out) {
    out.reserve(out.size() + static_cast<size_t>(moves.count) * 4);
    char name[4];
    for (int i = 0; i < moves.count; ++i) {
        if (i > 0) out += ' ';
        if (cellName(moves.cell[i][0], moves.cell[i][1], name)) out += name;
    }
}

GameMoves MoveNotation::movesOf(const OXGame& game) {
    GameMoves moves;
    // A game record has room for 2048 moves and add does no bounds check, so the copy stops at
    // MAX.
    for (int i = 0; i < game.moveCount && i < GameMoves::MAX; ++i)
        moves.add(game.moves[i][0], game.moves[i][1]);
    return moves;
}

// A cell may appear only once, so at most 169 moves pass and add cannot run past its array. On
// failure out keeps the moves read before the bad token.
bool MoveNotation::parseMoves(std::string_view text, GameMoves& out, std::string& error) {
    out = GameMoves();
    bool taken[SIZE][SIZE] = {};
    auto separator = [](char c) {
        return c == ' ' || c == '\t' || c == ',' || c == '\n' || c == '\r';
    };
    size_t i = 0;
    while (true) {
        while (i < text.size() && separator(text[i])) ++i;
        // Empty text or separators alone end here too, as a valid list of zero moves.
        if (i >= text.size()) return true;
        size_t j = i;
        while (j < text.size() && !separator(text[j])) ++j;
        const std::string_view token = text.substr(i, j - i);
        i = j;
        const int number = out.count + 1;
        // Shown as typed, but cut: a runaway token need not be echoed whole.
        auto fail = [&](const char* why) {
            error = "move " + std::to_string(number) + " '" + std::string(token.substr(0, 16)) +
                    (token.size() > 16 ? "...'" : "'") + ": " + why;
            return false;
        };
        int x = 0, y = 0;
        if (!parseCell(token, x, y)) return fail("not a cell (a1 to m13: column a-m, row 1-13)");
        if (taken[x][y]) return fail("that cell is taken already");
        taken[x][y] = true;
        out.add(x, y);
    }
}
