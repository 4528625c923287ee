// Writing and reading the game history's lines. A line is checked as a whole: its checksum
// first (a torn or edited line stops there), then every field, then the moves against the
// rules, so a line that reads is a game that could have been played.
#include "rules/HistoryLine.h"

#include <charconv>
#include <cstdio>

#include "rules/OXGame.h"

namespace {

// format() passes this to snprintf through data(), so it must stay a view of a whole literal with
// its terminating zero.
constexpr std::string_view kTag = "tessel1";
// The leading space belongs to the marker. The sum covers the bytes before that space and nothing
// after, in both format() and parse().
constexpr std::string_view kCrc = " crc=";

// In these three tables the position is the stored value: format() indexes them and pick() returns
// the index. Reordering the names would change the meaning of lines already written.
const char* const kTypes[] = {"single", "double"};
const char* const kColours[] = {"black", "white"};
// Same order as the Result values from BLACK_FIVE to WHITE_RESIGNED, since parse() casts the index
// straight to Result.
const char* const kResults[] = {"black-five", "white-five", "draw", "black-resigned",
                                "white-resigned"};

// The next space-separated token of `rest`, taken off its front.
std::string_view nextToken(std::string_view& rest) {
    // Without a space the whole remainder is the token and `rest` becomes empty. Later calls then
    // give empty tokens, which keyed() refuses, so a missing field is caught there. Two spaces in
    // a row also give an empty token.
    const size_t sp = rest.find(' ');
    const std::string_view t = rest.substr(0, sp);
    rest = sp == std::string_view::npos ? std::string_view() : rest.substr(sp + 1);
    return t;
}

// A whole number of exactly `digits` digits (or 1 to 3 when digits is 0) within [lo, hi].
bool number(std::string_view t, int digits, int lo, int hi, int& out) {
    if (t.empty() || (digits > 0 && static_cast<int>(t.size()) != digits) ||
        (digits == 0 && t.size() > 3))
        return false;
    // Checking every character first rules out signs and blanks, so from_chars below reads the
    // whole token. `out` is written only on success.
    for (char c : t)
        if (c < '0' || c > '9') return false;
    int v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

// The value of "key=value", or false when the token is another key.
bool keyed(std::string_view t, std::string_view key, std::string_view& value) {
    // The size test comes first so that t[key.size()] is inside the token. "level=" passes with an
    // empty value, which number() or pick() then refuses.
    if (t.size() <= key.size() || t.substr(0, key.size()) != key || t[key.size()] != '=')
        return false;
    value = t.substr(key.size() + 1);
    return true;
}

template <size_t N>
int pick(std::string_view v, const char* const (&names)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (v == names[i]) return static_cast<int>(i);
    return -1;
}

// Quotes a token for an error message, cut to 24 characters so that a damaged line cannot flood
// it.
std::string shown(std::string_view t) {
    return "'" + std::string(t.substr(0, 24)) + (t.size() > 24 ? "...'" : "'");
}

}  // namespace

unsigned HistoryLine::crc32(std::string_view bytes) {
    unsigned c = 0xFFFFFFFFu;
    // The bytes are taken as unsigned char: a negative char would be sign-extended and disturb the
    // upper bits of the sum.
    for (unsigned char b : bytes) {
        c ^= b;
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

// Leading blanks are allowed here but not by parse(), which also wants the tag's 't' as the very
// first character.
bool HistoryLine::looksLikeOne(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text.size() > kTag.size() && text.substr(0, kTag.size()) == kTag &&
           text[kTag.size()] == ' ';
}

// Field order, single spaces and zero padding must match parse(), which reads the fields in this
// fixed order. Out-of-range values fall back to a valid name: "single", "black" or "draw".
std::string HistoryLine::format() const {
    std::string line;
    line.reserve(160 + static_cast<size_t>(moves.count) * 4);
    char head[160];
    std::snprintf(head, sizeof head,
                  "%s when=%04d-%02d-%02dT%02d:%02d:%02d type=%s level=%d first=%s result=%s "
                  "moves=%d",
                  kTag.data(), year, month, day, hour, minute, second,
                  kTypes[gameType == 1 ? 1 : 0], level, kColours[firstColour == 1 ? 1 : 0],
                  kResults[result >= BLACK_FIVE && result <= WHITE_RESIGNED ? result : DRAW],
                  moves.count);
    line += head;
    if (moves.count > 0) {
        line += ' ';
        MoveNotation::formatMoves(moves, line);
    }
    char crc[16];
    // Summed before the marker is appended. The eight lower-case digits, zeros included, are the
    // only form parse() accepts.
    std::snprintf(crc, sizeof crc, "%08x", crc32(line));
    line += kCrc;
    line += crc;
    return line;
}

// On failure `out` is left as a default HistoryLine and `error` says why; the fields gather in a
// local and are copied out only at the end.
bool HistoryLine::parse(std::string_view line, HistoryLine& out, std::string& error) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    out = HistoryLine();
    if (!looksLikeOne(line) || line.front() != 't') {
        error = "not a history line (it starts with " + shown(line.substr(0, 10)) + ")";
        return false;
    }
    // The seal first: a torn line has lost its end, an edited one no longer matches.
    const size_t at = line.rfind(kCrc);
    if (at == std::string_view::npos || line.size() != at + kCrc.size() + 8) {
        error = "no checksum at the end of the line (torn?)";
        return false;
    }
    const std::string_view hex = line.substr(at + kCrc.size());
    unsigned kept = 0;
    for (char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            error = "checksum " + shown(hex) + " is not 8 hex digits";
            return false;
        }
    std::from_chars(hex.data(), hex.data() + hex.size(), kept, 16);
    const std::string_view body = line.substr(0, at);
    if (crc32(body) != kept) {
        error = "checksum does not match (a damaged or edited line)";
        return false;
    }

    std::string_view rest = body;
    nextToken(rest);  // the tag
    HistoryLine h;
    std::string_view t, v;
    // Reads `t` by reference, so it quotes the token being examined, and returns false so that a
    // check can end with `return bad(...)`.
    auto bad = [&](const char* why) {
        error = "field " + shown(t) + ": " + why;
        return false;
    };
    t = nextToken(rest);
    // The length test must precede the indexing of v; the short circuit keeps v[16] and the substr
    // calls in range.
    if (!keyed(t, "when", v) || v.size() != 19 || v[4] != '-' || v[7] != '-' || v[10] != 'T' ||
        v[13] != ':' || v[16] != ':' || !number(v.substr(0, 4), 4, 1970, 9999, h.year) ||
        !number(v.substr(5, 2), 2, 1, 12, h.month) || !number(v.substr(8, 2), 2, 1, 31, h.day) ||
        !number(v.substr(11, 2), 2, 0, 23, h.hour) ||
        !number(v.substr(14, 2), 2, 0, 59, h.minute) ||
        !number(v.substr(17, 2), 2, 0, 60, h.second))
        return bad("expected when=YYYY-MM-DDTHH:MM:SS");
    t = nextToken(rest);
    if (!keyed(t, "type", v) || (h.gameType = pick(v, kTypes)) < 0)
        return bad("expected type=single or type=double");
    t = nextToken(rest);
    if (!keyed(t, "level", v) || !number(v, 1, 0, 2, h.level))
        return bad("expected level=0, 1 or 2");
    t = nextToken(rest);
    if (!keyed(t, "first", v) || (h.firstColour = pick(v, kColours)) < 0)
        return bad("expected first=black or first=white");
    t = nextToken(rest);
    // Kept as an int so that pick()'s -1 is tested before the cast to Result.
    int result = -1;
    if (!keyed(t, "result", v) || (result = pick(v, kResults)) < 0)
        return bad(
            "expected result=black-five, white-five, draw, black-resigned or "
            "white-resigned");
    h.result = static_cast<Result>(result);
    t = nextToken(rest);
    int count = 0;
    if (!keyed(t, "moves", v) || !number(v, 0, 0, GameMoves::MAX, count))
        return bad("expected moves=N, N from 0 to 169");
    const std::string_view countToken = t;
    // Only the moves are left in `rest` by now, and it is empty for moves=0 because format() then
    // adds no space.
    if (!MoveNotation::parseMoves(rest, h.moves, error)) return false;
    if (h.moves.count != count) {
        t = countToken;
        error =
            "field " + shown(t) + ": the line holds " + std::to_string(h.moves.count) + " moves";
        return false;
    }

    // The moves against the rules: nothing after a five, and the result they lead to.
    OXGame game;
    game.start(MoveNotation::SIZE);
    char name[4];
    for (int i = 0; i < h.moves.count; ++i) {
        // Tested before each move, so a game may end on its last move. If move 9 ends it and a
        // tenth follows, the error names move 10.
        if (game.finished) {
            MoveNotation::cellName(h.moves.cell[i][0], h.moves.cell[i][1], name);
            error = "move " + std::to_string(i + 1) + " '" + name + "': the game was over";
            return false;
        }
        game.move(h.moves.cell[i][0], h.moves.cell[i][1]);
    }
    // The side that made five (0 moved first) in colours.
    const int fiveColour =
        game.winner == 2 ? -1 : (game.winner == 0 ? h.firstColour : !h.firstColour);
    // A draw needs a full count of moves and no five; a resignation needs no five and at least one
    // move still to play.
    const bool fits = (h.result == BLACK_FIVE && fiveColour == 0) ||
                      (h.result == WHITE_FIVE && fiveColour == 1) ||
                      (h.result == DRAW && fiveColour < 0 && h.moves.count == GameMoves::MAX) ||
                      ((h.result == BLACK_RESIGNED || h.result == WHITE_RESIGNED) &&
                       fiveColour < 0 && h.moves.count < GameMoves::MAX);
    if (!fits) {
        error = std::string("result=") + kResults[h.result] + " does not follow from the moves";
        return false;
    }
    out = h;
    return true;
}
