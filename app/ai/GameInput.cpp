// Reading a game for analyse and replay: the notation or a history line, from the command
// line or standard input (with a cap on its size), and the board as players write it.
#include "app/ai/GameInput.h"

#include "rules/MoveNotation.h"

namespace {
// Turns command-line words or standard input into a list of moves and checks it by playing it
// through. read fills game and fromHistory, and replay then plays the stored moves onto the
// caller's record, so read has to succeed first. colourOf depends on the same stored game for its
// first colour, while printBoard uses nothing but its arguments.
constexpr size_t kMaxInput = 64 * 1024;  // a whole game is under 1 KB
}

bool GameInput::read(const std::vector<std::string>& words, std::string& error) {
    std::string text;
    if (words.empty() || (words.size() == 1 && words[0] == "-")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) {
            text.append(buf, n);
            // Tested after each chunk, so the text never grows past the cap by more than one
            // 4096-byte buffer, however long the stream is.
            if (text.size() > kMaxInput) {
                error = "standard input holds more than a game (over 64 KB)";
                return false;
            }
        }
    } else {
        for (size_t i = 0; i < words.size(); ++i) {
            if (i > 0) text += ' ';
            text += words[i];
        }
    }
    // Clears what an earlier read left. Bare moves fill only game.moves, so the other fields,
    // firstColour among them, keep their defaults.
    game = HistoryLine();
    fromHistory = HistoryLine::looksLikeOne(text);
    if (!fromHistory) return MoveNotation::parseMoves(text, game.moves, error);
    // One history line; blank lines around it are fine, a second game is not.
    size_t start = text.find_first_not_of(" \t\r\n");
    size_t end = text.find('\n', start);
    // With no line break, end is npos, and npos as the count takes the rest of the text.
    const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    if (end != std::string::npos && text.find_first_not_of(" \t\r\n", end) != std::string::npos) {
        error = "more than one line: give one game at a time";
        return false;
    }
    return HistoryLine::parse(line, game, error);
}

bool GameInput::replay(OXGame& record, std::string& error) const {
    record.start(MoveNotation::SIZE);
    for (int i = 0; i < game.moves.count; ++i) {
        const int x = game.moves.cell[i][0], y = game.moves.cell[i][1];
        // Tested before the move is played, so the move that ends the game is accepted and the
        // next one refused: a game won on move 9 reports "move 10".
        if (record.finished) {
            char name[4];
            MoveNotation::cellName(x, y, name);
            error = "move " + std::to_string(i + 1) + " '" + name + "': the game was over";
            return false;
        }
        record.move(x, y);
    }
    return true;
}

const char* GameInput::colourOf(int side) const {
    // With firstColour 0, side 0 is black and side 1 white; any other value swaps them.
    const int colour = side == 0 ? game.firstColour : !game.firstColour;
    return colour == 0 ? "black" : "white";
}

void GameInput::printBoard(std::FILE* f, const OXGame& g, int firstColour, int lastX, int lastY) {
    const int n = g.size;
    for (int y = 0; y < n; ++y) {
        // Rows are numbered from the bottom: on a board of 13, y = 0 prints as 13 and y = 12 as 1.
        std::fprintf(f, "%3d ", n - y);
        for (int x = 0; x < n; ++x) {
            const OXPiece p = g.cell[x][y];
            const int colour =
                p == PIECE_EMPTY ? -1 : (p == PIECE_FIRST ? firstColour : !firstColour);
            const char c = colour < 0 ? '.' : (colour == 0 ? 'X' : 'O');
            if (x == lastX && y == lastY)
                std::fprintf(f, "[%c]", c);
            else
                std::fprintf(f, " %c ", c);
        }
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "    ");
    for (int x = 0; x < n; ++x) std::fprintf(f, " %c ", 'a' + x);
    std::fprintf(f, "\n");
}
