// The book's searches, on fresh strong AIs with the book itself switched off so that it cannot
// confirm its own answers.
#include "app/ai/BookSearch.h"

#include <algorithm>
#include <memory>

#include "rules/AIVazeru.h"
#include "rules/OpeningBook.h"

namespace {

std::unique_ptr<AIVazeru> play(const BookSearch::Cells& moves) {
    auto ai = std::make_unique<AIVazeru>();
    ai->start(13);
    for (auto [x, y] : moves) ai->move(x, y);
    return ai;
}

// Value of the position for its side to move, searched `depth` plies deep as an inner node:
// the threat solver's verdict counts and a lone forced reply is searched, not waved through.
int searchValue(AIVazeru& ai, int depth) {
    ai.terminateAI = 0;
    ai.clockCheck = 0;
    ai.timeoutTurn = 1000000000;
    ai.timeLeft = 1000000000;
    ai.startTime = ai.getTime();
    ai.reserveTable();
    ai.growTable(1 << 20);
    AIVazeru::initExact5();
    ai.nodes = 0;
    const int64_t r = ai.minimax(depth, false, -AIVazeru::INF, AIVazeru::INF);
    return static_cast<int>(r >> 32);
}

}  // namespace

bool BookSearch::losing(int value) {
    return value <= -AIVazeru::WIN_MIN;
}

std::vector<BookSearch::Ranked> BookSearch::rank(const Cells& moves, int depth) {
    const int saved = info_book;
    info_book = 0;
    auto ai = play(moves);
    std::vector<std::pair<int, int>> cands;
    const auto& b = ai->box;
    for (int y = b.top; y <= b.bottom; ++y)
        for (int x = b.left; x <= b.right; ++x) {
            const auto& c = ai->cell[x][y];
            if (c.piece == PIECE_EMPTY && (c.near1 || c.near2)) cands.emplace_back(x - 4, y - 4);
        }
    std::vector<Ranked> out;
    for (auto [x, y] : cands) {
        ai->move(x, y);
        int v = -searchValue(*ai, depth - 1);
        // One ply further from the end for the side that moved.
        if (v >= AIVazeru::WIN_MIN) v -= 1;
        if (v <= -AIVazeru::WIN_MIN) v += 1;
        ai->undo();
        out.push_back({x, y, v});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
    info_book = saved;
    return out;
}

int BookSearch::quickWin(const Cells& moves) {
    auto ai = play(moves);
    return ai->quickWinSearch();
}
