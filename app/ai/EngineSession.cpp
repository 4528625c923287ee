// The tournament protocol's commands over one board. Every bad command gets "ERROR <reason>"
// and changes nothing (a BOARD block is one command, answered after DONE); INFO never
// answers. The AI's model always holds exactly the stones of the board.
#include "app/ai/EngineSession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "rules/AIVazeru.h"

namespace {
constexpr int kDir[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

std::string cellText(int x, int y) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d,%d", x, y);
    return buf;
}
}  // namespace

EngineSession::EngineSession(int lvl) : level(lvl) {}

void EngineSession::newGame(int n) {
    size = n;
    for (auto& col : grid)
        for (auto& f : col) f = NONE;
    stones.clear();
    pending.clear();
    inBoard = false;
    five = false;
    ownSide = 0;
    ai = std::make_unique<LevelAI>(level);
    ai->start(n);
}

bool EngineSession::isOver() const {
    return five || static_cast<int>(stones.size()) >= size * size;
}

bool EngineSession::makesFive(int x, int y, Field f) const {
    // Exactly five when the rule's bit 1 is set, five or more otherwise.
    const bool exact = (rule & 1) != 0;
    for (const auto& d : kDir) {
        int run = 1;
        for (int s = -1; s <= 1; s += 2)
            for (int k = 1;; ++k) {
                const int cx = x + s * k * d[0], cy = y + s * k * d[1];
                if (!onBoard(cx, cy) || grid[cx][cy] != f) break;
                ++run;
            }
        if (exact ? run == 5 : run >= 5) return true;
    }
    return false;
}

void EngineSession::addStone(int x, int y, Field f) {
    if (stones.empty()) ownSide = f == OWN ? 0 : 1;  // whoever opens the game moved first
    grid[x][y] = f;
    stones.push_back({x, y, f});
    if (makesFive(x, y, f)) five = true;
    ai->place(x, y, sideOf(f));
}

void EngineSession::rebuildAI() {
    ai = std::make_unique<LevelAI>(level);
    ai->start(size);
    five = false;
    for (const auto& s : stones) {
        ai->place(s.x, s.y, sideOf(s.field));
        if (makesFive(s.x, s.y, s.field)) five = true;
    }
}

int EngineSession::turnBudgetMs() const {
    // The turn's own limit, less a margin for the answer's way back to the manager. Without
    // one (negative: unlimited) the game's clock decides, or five seconds when nothing does.
    long long turn = 5000;
    if (timeoutTurn == 0) turn = 70;  // "as fast as you can"
    if (timeoutTurn > 0) turn = timeoutTurn - std::max(25LL, timeoutTurn / 16);
    // The game's clock: what the manager says is left, or the match time less what we have
    // thought so far. A tenth of it per move keeps time for a long game.
    long long left = -1;
    if (timeLeft >= 0)
        left = timeLeft;
    else if (timeoutMatch > 0)
        left = std::max(0LL, timeoutMatch - spentMs);
    if (left >= 0) {
        const long long share = left / 10 - 10;
        turn = timeoutTurn < 0 ? share : std::min(turn, share);
    }
    return static_cast<int>(std::max(10LL, std::min(turn, 1000000000LL)));
}

void EngineSession::answer(std::vector<std::string>& out) {
    if (five) {
        out.push_back("ERROR game is over");
        return;
    }
    if (static_cast<int>(stones.size()) >= size * size) {
        out.push_back("ERROR board is full");
        return;
    }
    ai->setBudget(turnBudgetMs());
    ai->setWho(sideOf(OWN));
    int x = -1, y = -1;
    const auto t0 = std::chrono::steady_clock::now();
    ai->choose(x, y);
    spentMs +=
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0)
            .count();
    if (!onBoard(x, y) || grid[x][y] != NONE) {
        // The AI never does this on a position it can hold; answer legally all the same.
        for (int i = 0; i < size * size && (!onBoard(x, y) || grid[x][y] != NONE); ++i)
            x = i % size, y = i / size;
    }
    addStone(x, y, OWN);
    out.push_back(cellText(x, y));
}

void EngineSession::onInfo(const ProtocolLine& l, std::vector<std::string>& out) {
    // INFO has no answer: a manager would read any line here as the answer to its next
    // request. A value we cannot use gets a MESSAGE line, which managers show and skip.
    const bool timeKey =
        l.key == "timeout_turn" || l.key == "timeout_match" || l.key == "time_left";
    if (!timeKey && l.key != "max_memory" && l.key != "rule") return;  // not our concern
    if (!l.valueIsNumber || (l.key == "rule" && l.value < 0)) {
        out.push_back("MESSAGE INFO " + l.key + ": cannot use '" + l.text.substr(0, 40) +
                      "', ignored");
        return;
    }
    const long long v = std::min(l.value, 1000000000000LL);
    // A negative value means "unlimited" for the limits (memory too) and "unknown" for the
    // time left.
    if (l.key == "timeout_turn") timeoutTurn = v < 0 ? -1 : v;
    if (l.key == "timeout_match") timeoutMatch = v < 0 ? 0 : v;
    if (l.key == "time_left") timeLeft = v < 0 ? -1 : v;
    if (l.key == "max_memory") {
        // The strong AI sizes its transposition table from this (0: no limit).
        maxMemory = v < 0 ? 0 : v;
        info_max_memory = static_cast<int>(std::min<long long>(maxMemory, 2000000000LL));
    }
    if (l.key == "rule") {
        // Bit 1: exactly five wins (overlines do not); bit 4: renju's forbidden moves for the
        // first player. The strong AI reads both from its settings.
        const int before = rule;
        rule = static_cast<int>(v & 0xff);
        info_exact5 = (rule & 1) ? 1 : 0;
        info_renju = (rule & 4) ? 1 : 0;
        // The model's threat levels were read under the old rule: stones already on the
        // board must be placed again, or overlines and forbidden cells keep their old levels.
        if (rule != before && !stones.empty()) rebuildAI();
    }
}

void EngineSession::readBoardLine(const ProtocolLine& l, const std::string& text) {
    ++boardLines;
    if (!boardError.empty()) return;  // the block is refused already: only DONE matters
    std::string why;
    if (l.tooLong)
        why = "line too long";
    else if (l.kind != ProtocolLine::STONE)
        why = l.stoneLike ? "expected x,y,c" : "expected x,y,c or DONE";
    else if (!onBoard(l.a, l.b))
        why = "off the board";
    else if (l.c != OWN && l.c != OPP)
        why = "colour must be 1 (own) or 2 (opponent)";
    else if (std::any_of(pending.begin(), pending.end(),
                         [&](const Stone& s) { return s.x == l.a && s.y == l.b; }))
        why = "a second stone on one cell";
    if (why.empty()) {
        pending.push_back({l.a, l.b, static_cast<Field>(l.c)});
        return;
    }
    std::string shown = text.substr(0, 40);
    while (!shown.empty() && (shown.back() == '\r' || shown.back() == '\n')) shown.pop_back();
    boardError = "bad stone line " + std::to_string(boardLines) + " '" + shown + "': " + why;
}

void EngineSession::commitBoard(std::vector<std::string>& out) {
    inBoard = false;
    if (!boardError.empty()) {
        // One answer for the whole block, and the board stays as it was: a move in a
        // position that differs from the manager's would be worse than none.
        out.push_back("ERROR " + boardError);
        pending.clear();
        boardError.clear();
        return;
    }
    // A test position need not alternate. Interleave the two sides' stones, each in its given
    // order, so that the model's move list alternates wherever it can.
    std::vector<Stone> own, opp;
    for (const auto& s : pending) (s.field == OWN ? own : opp).push_back(s);
    pending.clear();
    const int n = size;
    newGame(n);
    // Whoever holds more stones moved first; with equal counts we did (we are to move).
    std::vector<Stone>* firstList = opp.size() > own.size() ? &opp : &own;
    std::vector<Stone>* secondList = firstList == &own ? &opp : &own;
    size_t i = 0, j = 0;
    while (i < firstList->size() || j < secondList->size()) {
        if (i < firstList->size()) {
            const Stone s = (*firstList)[i++];
            addStone(s.x, s.y, s.field);
        }
        if (j < secondList->size()) {
            const Stone s = (*secondList)[j++];
            addStone(s.x, s.y, s.field);
        }
    }
    answer(out);
}

bool EngineSession::handle(const std::string& text, std::vector<std::string>& out, bool cutShort) {
    const ProtocolLine l = cutShort ? ProtocolParser::tooLong() : ProtocolParser::parse(text);
    if (l.kind == ProtocolLine::EMPTY) return true;
    if (l.kind == ProtocolLine::END) return false;
    if (inBoard) {
        // Every line up to DONE belongs to the block, and the block gets one answer.
        if (l.kind == ProtocolLine::DONE)
            commitBoard(out);
        else
            readBoardLine(l, text);
        return true;
    }
    if (l.kind == ProtocolLine::BAD) {
        out.push_back("ERROR " + l.error);
        return true;
    }
    switch (l.kind) {
        case ProtocolLine::ABOUT:
            out.push_back(
                "name=\"Tessel\", version=\"0.1\", author=\"The Tessel team\", "
                "country=\"International\"");
            return true;
        case ProtocolLine::INFO:
            onInfo(l, out);
            return true;
        case ProtocolLine::START:
            if (l.a < MIN_SIZE || l.a > MAX_SIZE) {
                out.push_back("ERROR unsupported board size (5 to 32)");
                return true;
            }
            newGame(l.a);
            spentMs = 0;
            out.push_back("OK");
            return true;
        case ProtocolLine::STONE:
            out.push_back("ERROR stone line outside BOARD");
            return true;
        case ProtocolLine::DONE:
            out.push_back("ERROR DONE without BOARD");
            return true;
        default:
            break;
    }
    if (size == 0) {
        out.push_back("ERROR no game: START first");
        return true;
    }
    switch (l.kind) {
        case ProtocolLine::RESTART:
            newGame(size);
            spentMs = 0;
            out.push_back("OK");
            break;
        case ProtocolLine::BEGIN:
            if (!stones.empty()) {
                out.push_back("ERROR BEGIN on a board with stones");
                break;
            }
            answer(out);
            break;
        case ProtocolLine::TURN:
            if (!onBoard(l.a, l.b)) {
                out.push_back("ERROR move off the board");
            } else if (grid[l.a][l.b] != NONE) {
                out.push_back("ERROR cell is taken");
            } else if (isOver()) {
                out.push_back("ERROR game is over");
            } else {
                addStone(l.a, l.b, OPP);
                answer(out);
            }
            break;
        case ProtocolLine::BOARD:
            inBoard = true;
            pending.clear();
            boardError.clear();
            boardLines = 0;
            break;
        case ProtocolLine::TAKEBACK: {
            if (!onBoard(l.a, l.b) || grid[l.a][l.b] == NONE) {
                out.push_back("ERROR no stone to take back there");
                break;
            }
            auto it = std::find_if(stones.begin(), stones.end(),
                                   [&](const Stone& s) { return s.x == l.a && s.y == l.b; });
            const bool last = it + 1 == stones.end();
            stones.erase(it);
            grid[l.a][l.b] = NONE;
            if (last && !five) {
                ai->undo();
            } else {
                rebuildAI();  // a stone from the middle, or one that ended the game
            }
            out.push_back("OK");
            break;
        }
        default:
            out.push_back("ERROR unexpected command");
            break;
    }
    return true;
}
