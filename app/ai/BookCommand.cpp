// Checking the opening book. Structural checks run on plain boards; the check that no answer
// leaves the other side a quick forced win, and the deep verification, use the strong AI.
#include "app/ai/BookCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

#include "app/ai/Args.h"
#include "app/ai/BookSearch.h"
#include "rules/OXGame.h"

namespace {

constexpr int kSize = OpeningBook::Board::SIZE;

using BookBoard = OpeningBook::Board;

// The rows the book must hold exactly, at their numbers.
struct FixedRow {
    // Counted from 1, so the record sits at index number - 1 of the book.
    int number;
    const char* moves;
    const char* replies;
};
// The strings are compared character by character with what pairs() builds, so they need its exact
// form: a comma inside a pair, one space between pairs, none at the ends. Answers may be negative
// because they can lie outside the stones' rectangle. Row 2 names 3,3 and 3,2 twice, which is why
// repeated cells are tolerated in fixed rows.
const FixedRow kFixed[] = {
    {1, "4,0 0,0 1,1 2,3 2,2 4,2 5,3 3,4 3,3 5,5 4,3 3,6 4,5 6,5 5,4", "3,1"},
    {2, "1,1 0,0 2,2 3,2 3,3 1,3 2,4 1,5 3,3 3,2 5,1", "4,3"},
    {27, "2,2 0,0 1,0 1,1 0,1", "2,1 1,2"},
    {53, "0,1 0,0 1,0", "1,1"},
    {55, "1,0 0,1 1,2", "0,2 0,0 2,0 2,2"},
    {64, "0,0 1,1 2,2", "1,-1 -1,1 3,1 1,3"},
    {75, "0,0 1,0 2,0", "1,1 1,-1 0,2 0,-2 2,2 2,-2"},
    {77, "0,0 1,1", "0,2 2,0 1,2"},
    {78, "0,0 1,0", "-1,-1 0,-1 1,-1 2,-1 -1,1 0,1 1,1 2,1"},
    {79, "0,0 2,2", "1,3 3,1"},
    {80, "0,0", "-1,0 1,0 0,1 0,-1 1,1 -1,1 1,-1 -1,-1"},
};

// Writes n cells in the form of the fixed rows, so {1,1} and {0,0} become "1,1 0,0"; n = 0 gives
// an empty string.
std::string pairs(const signed char (*p)[2], int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i) s += ' ';
        s += std::to_string(p[i][0]) + "," + std::to_string(p[i][1]);
    }
    return s;
}

// Compares each stone with those before it. Callers use this to skip records that cannot be played
// out, because a second stone cannot go on a taken cell.
bool hasRepeatedCell(const OpeningBook::Record& r) {
    for (int i = 0; i < r.g; ++i)
        for (int j = 0; j < i; ++j)
            if (r.moves[i][0] == r.moves[j][0] && r.moves[i][1] == r.moves[j][1]) return true;
    return false;
}

bool isFixed(int number) {
    for (const auto& f : kFixed)
        if (f.number == number) return true;
    return false;
}

}  // namespace

// Only the stones set the frame; answers are turned and shifted with them and may fall outside it.
// The extents are measured from 0, so the result is centred only if the smallest coordinates are
// 0, which checkStructure tests.
void BookCommand::placeRecord(const OpeningBook::Record& r, int t, Cells& stones, Cells& replies) {
    int w = 0, h = 0;
    for (int j = 0; j < r.g; ++j)
        w = std::max<int>(w, r.moves[j][0]), h = std::max<int>(h, r.moves[j][1]);
    // Orient into a frame whose corner is (0, 0), then centre that frame on the board.
    const int ew = t < 4 ? w : h, eh = t < 4 ? h : w;
    // For stones 0,0 and 1,1 both extents are 1 and both offsets (13 - 1 - 1) / 2 = 5, so in
    // orientation 0 they land on 5,5 and 6,6.
    const int ox = (kSize - 1 - ew) / 2, oy = (kSize - 1 - eh) / 2;
    stones.clear();
    replies.clear();
    for (int j = 0; j < r.g; ++j) {
        int x, y;
        OpeningBook::orient(t, r.moves[j][0], r.moves[j][1], 0, 0, ew, eh, x, y);
        stones.emplace_back(x + ox, y + oy);
    }
    for (int k = 0; k < r.h; ++k) {
        int x, y;
        // Needs the same extents and offsets as the stones, or the answers would drift away from
        // the shape.
        OpeningBook::orient(t, r.replies[k][0], r.replies[k][1], 0, 0, ew, eh, x, y);
        replies.emplace_back(x + ox, y + oy);
    }
}

// Faults are collected rather than stopping at the first, so one record can add several lines. An
// empty result is what lets run() go on to the searches.
std::vector<std::string> BookCommand::checkStructure() {
    std::vector<std::string> faults;
    auto fault = [&](int n, const std::string& what) {
        faults.push_back("record " + std::to_string(n) + ": " + what);
    };
    const OpeningBook::Record* book = OpeningBook::records();

    // Counts per stone number, in non-increasing order.
    const int wanted[][2] = {{15, 1}, {11, 2}, {9, 6},  {8, 2}, {7, 7}, {6, 8},
                             {5, 15}, {4, 11}, {3, 24}, {2, 3}, {1, 1}};
    // Runs on across the groups: {15, 1} covers record 1, {11, 2} records 2 and 3, {9, 6} records
    // 4 to 9. The groups add up to 80 records.
    int n = 0;
    for (const auto& w : wanted)
        for (int k = 0; k < w[1]; ++k, ++n)
            if (book[n].g != w[0])
                fault(n + 1, "has " + std::to_string(book[n].g) + " stones, the book wants " +
                                 std::to_string(w[0]) + " here");
    // One entry past the last record must exist with both counts zero, as the end mark.
    if (book[OpeningBook::RECORDS].g != 0 || book[OpeningBook::RECORDS].h != 0)
        faults.push_back("record 81 is not the end record");

    for (const auto& f : kFixed) {
        const auto& r = book[f.number - 1];
        if (pairs(r.moves, r.g) != f.moves || pairs(r.replies, r.h) != f.replies)
            fault(f.number,
                  "differs from the fixed row '" + std::string(f.moves) + " | " + f.replies + "'");
    }

    for (int i = 0; i < OpeningBook::RECORDS; ++i) {
        const auto& r = book[i];
        const int num = i + 1;
        // The loops below index the moves and replies by these counts, so a record with a bad
        // count is left here before they run.
        if (r.h < 1 || r.h > OpeningBook::MAX_REPLIES || r.g < 1 || r.g > OpeningBook::MAX_STONES) {
            fault(num, "bad stone or answer count");
            continue;
        }
        const bool repeats = hasRepeatedCell(r);
        if (repeats && !isFixed(num)) fault(num, "two stones on one cell");
        int minA = 99, minB = 99;
        for (int j = 0; j < r.g; ++j)
            minA = std::min<int>(minA, r.moves[j][0]), minB = std::min<int>(minB, r.moves[j][1]);
        // placeRecord takes 0,0 as the frame's corner, so a shape starting elsewhere would be
        // centred wrongly.
        if (minA != 0 || minB != 0) fault(num, "stones do not start at the rectangle's corner");
        for (int k = 0; k < r.h; ++k)
            for (int j = 0; j < r.g; ++j)
                if (r.replies[k][0] == r.moves[j][0] && r.replies[k][1] == r.moves[j][1])
                    fault(num, "answer " + std::to_string(k + 1) + " is on a stone");
        if (repeats) continue;  // the fixed row with repeats cannot be laid out as a game

        // Sides alternate and no five stands before the shape is complete.
        Cells stones, replies;
        placeRecord(r, 0, stones, replies);
        OXGame game;
        game.start(kSize);
        for (int j = 0; j < r.g; ++j) {
            // Tested before the move is played. One bad cell ends the replay, since the stones
            // after it would be judged in a different position.
            if (game.at(stones[j].first, stones[j].second) != PIECE_EMPTY) {
                fault(num, "stone off the board when centred");
                break;
            }
            // A five made by the last stone counts as well: the side that is to answer must still
            // have a game to play.
            if (game.move(stones[j].first, stones[j].second)) fault(num, "holds a five");
        }

        // Recognised on the board in every orientation, and not hidden behind an earlier
        // record with as many stones (the walk stops at the first that fits).
        for (int t = 0; t < 8; ++t) {
            placeRecord(r, t, stones, replies);
            BookBoard b;
            // Stones alternate from the first mover, so even places in the record are one side and
            // odd places the other.
            for (int j = 0; j < r.g; ++j)
                b.put(stones[j].first, stones[j].second, static_cast<OXPiece>(j % 2));
            // The box is drawn in by two cells on each side, and the same four bounds serve both
            // the record's own test and the search for earlier records.
            const int c = b.left + 2, d = b.top + 2, e = b.right - 2, f = b.bottom - 2;
            bool any = false;
            // Any fitting orientation will do: u need not equal t, since a symmetric shape can fit
            // in more than one way.
            for (int u = 0; u < 8 && !any; ++u)
                any = OpeningBook::shapeFits(r, u, b, kSize, kSize, c, d, e, f);
            if (!any) fault(num, "not recognised in orientation " + std::to_string(t));
            for (int k = 0; k < r.h; ++k)
                if (b(replies[k].first + 4, replies[k].second + 4) != PIECE_EMPTY)
                    fault(num, "answer " + std::to_string(k + 1) + " off the board");
            for (int p = 0; p < i; ++p) {
                // Only an earlier record with the same number of stones is compared.
                if (book[p].g != r.g) continue;
                for (int u = 0; u < 8; ++u)
                    if (OpeningBook::shapeFits(book[p], u, b, kSize, kSize, c, d, e, f)) {
                        fault(num, "hidden behind record " + std::to_string(p + 1));
                        // Setting both counters ends both loops, so each orientation reports at
                        // most one hiding record.
                        u = 8;
                        p = i;
                    }
            }
        }
    }
    return faults;
}

// Relies on a book that passed checkStructure, because the stones are played without testing the
// cells again.
std::vector<std::string> BookCommand::checkQuickWins() {
    std::vector<std::string> faults;
    const OpeningBook::Record* book = OpeningBook::records();
    for (int i = 0; i < OpeningBook::RECORDS; ++i) {
        const auto& r = book[i];
        if (hasRepeatedCell(r)) continue;  // cannot be laid out as a game
        for (int t = 0; t < 8; ++t) {
            Cells stones, replies;
            placeRecord(r, t, stones, replies);
            for (int k = 0; k < r.h; ++k) {
                // A fresh copy for each answer, so that answers are tried one at a time from the
                // same position.
                Cells after = stones;
                after.push_back(replies[k]);
                // The answer has been played, so the side to move here is the opponent, and a
                // result above 0 counts against the answer.
                const int q = BookSearch::quickWin(after);
                if (q > 0)
                    faults.push_back("record " + std::to_string(i + 1) + ": after answer " +
                                     std::to_string(k + 1) + " in orientation " +
                                     std::to_string(t) + " the other side wins in " +
                                     std::to_string(q) + " plies");
            }
        }
    }
    return faults;
}

namespace {

// The answers of one record against a deep search of every move of its position.
bool verifyRecord(int number, int depth, int top) {
    // The number counts from 1 and must lie within the book; run() bounds it through --from and
    // --to.
    const auto& r = OpeningBook::records()[number - 1];
    if (hasRepeatedCell(r)) {
        std::printf("record %2d: fixed row with repeated cells, not searched\n", number);
        return true;
    }
    BookCommand::Cells stones, replies;
    BookCommand::placeRecord(r, 0, stones, replies);
    const auto ranked = BookSearch::rank(stones, depth);
    // With no candidate moves nothing can be confirmed, so the record fails without a printed
    // line.
    if (ranked.empty()) return false;
    // Offsets back in the record's frame (orientation 0 is a plain shift).
    const int ox = stones[0].first - r.moves[0][0], oy = stones[0].second - r.moves[0][1];
    // rank() returns the best value first.
    const int best = ranked[0].value;
    bool ok = true;
    std::string line;
    for (int k = 0; k < r.h; ++k) {
        const int x = replies[k].first, y = replies[k].second;
        // Place -1 stays when the answer is not among the ranked moves; it then fails and is
        // printed as #0.
        int place = -1, value = 0;
        for (size_t i = 0; i < ranked.size(); ++i)
            if (ranked[i].x == x && ranked[i].y == y)
                place = static_cast<int>(i), value = ranked[i].value;
        // A losing answer never passes. Otherwise the first three places pass whatever their
        // value, and later ones must be within 40 of the best: with a best of 120, a fifth place
        // worth 80 passes and one worth 79 does not.
        const bool good =
            place >= 0 && !BookSearch::losing(value) && (place < 3 || value >= best - 40);
        ok = ok && good;
        char buf[64];
        std::snprintf(buf, sizeof buf, " %d,%d=%d(#%d)%s", r.replies[k][0], r.replies[k][1], value,
                      place + 1, good ? "" : "!");
        line += buf;
    }
    std::string topLine;
    for (int i = 0; i < top && i < static_cast<int>(ranked.size()); ++i) {
        char buf[48];
        // Board cells are shifted back by the offsets, so the best moves print in the same
        // coordinates as the book's answers.
        std::snprintf(buf, sizeof buf, " %d,%d=%d", ranked[i].x - ox, ranked[i].y - oy,
                      ranked[i].value);
        topLine += buf;
    }
    std::printf("record %2d (%2d stones) %s answers:%s | best:%s\n", number, r.g,
                ok ? "ok  " : (isFixed(number) ? "FIXED" : "WEAK"), line.c_str(), topLine.c_str());
    // Deep searches take long, so each record's line is pushed out as soon as it is known.
    std::fflush(stdout);
    // Fixed rows must stay as they are, so a poor result is shown as FIXED but does not fail the
    // run.
    return ok || isFixed(number);
}

}  // namespace

// Returns 2 for bad arguments, 1 when a check finds faults or an answer is not confirmed, and 0
// otherwise.
int BookCommand::run(int argc, char** argv) {
    Args args;
    if (!args.parse(argc, argv, 2, {"depth", "record", "from", "to", "top"}, {}, true)) return 2;
    const auto& words = args.words();
    // No word, or more than one, leaves this empty and leads to the usage text.
    const std::string sub = words.size() == 1 ? words[0] : "";
    if (sub != "check" && sub != "verify" && sub != "rank") {
        std::fprintf(stderr,
                     "usage: tessel-ai book check\n"
                     "       tessel-ai book verify [--depth D] [--from N] [--to N] [--top K]\n"
                     "       tessel-ai book rank [--depth D] [--top K]   (move lists on stdin)\n");
        return 2;
    }
    long long depth = 6, from = 1, to = OpeningBook::RECORDS, top = 6;
    if (!args.getInt("depth", 1, 12, 6, depth) ||
        !args.getInt("from", 1, OpeningBook::RECORDS, 1, from) ||
        !args.getInt("to", 1, OpeningBook::RECORDS, OpeningBook::RECORDS, to) ||
        !args.getInt("top", 1, 100, 6, top))
        return 2;
    if (sub == "check") {
        auto faults = checkStructure();
        // The win search plays the records out on a board, so it waits until their structure has
        // no faults.
        if (faults.empty()) faults = checkQuickWins();
        for (const auto& f : faults) std::printf("%s\n", f.c_str());
        std::printf("%d records checked, %zu faults\n", OpeningBook::RECORDS, faults.size());
        return faults.empty() ? 0 : 1;
    }
    if (sub == "verify") {
        bool ok = true;
        for (long long n = from; n <= to; ++n)
            ok =
                verifyRecord(static_cast<int>(n), static_cast<int>(depth), static_cast<int>(top)) &&
                ok;
        std::printf("%s\n", ok ? "every answer confirmed" : "some answers are not confirmed");
        return ok ? 0 : 1;
    }
    // rank: one position per line ("x,y x,y ..."), answered with "x,y:value" best first.
    char buf[8192];
    while (std::fgets(buf, sizeof buf, stdin)) {
        Cells moves;
        std::istringstream in(buf);
        std::string tok;
        bool good = true;
        while (in >> tok) {
            int x, y;
            char comma;
            std::istringstream t(tok);
            // Cells are plain board coordinates from 0 to 12. The reads come first in the test, so
            // x, y and comma are not looked at unless they were filled.
            if (!(t >> x >> comma >> y) || comma != ',' || x < 0 || y < 0 || x > 12 || y > 12) {
                good = false;
                break;
            }
            moves.emplace_back(x, y);
        }
        // A line that cannot be used still gets an empty line back, which keeps answers in step
        // with the positions sent.
        if (!good || moves.empty()) {
            std::printf("\n");
            std::fflush(stdout);
            continue;
        }
        const auto ranked = BookSearch::rank(moves, static_cast<int>(depth));
        for (int i = 0; i < top && i < static_cast<int>(ranked.size()); ++i)
            std::printf("%s%d,%d:%d", i ? " " : "", ranked[i].x, ranked[i].y, ranked[i].value);
        std::printf("\n");
        // A program driving this through a pipe waits for each answer before sending more, so none
        // may stay in the buffer.
        std::fflush(stdout);
    }
    return 0;
}
