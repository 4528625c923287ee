// The command line's AIs, by level: 0 the simple scorer, 1 and 2 the strong AI at the depth
// and time the game gives it, FREE the strong AI within the tournament's clock.
#include "app/ai/LevelAI.h"

#include <algorithm>

#include "rules/AILevel.h"

namespace {
// 4M entries (96 MB, touched only as the search goes): a turn of a few seconds fits.
constexpr uint64_t kEngineTableEntries = uint64_t{1} << 22;
}  // namespace

void LevelAI::searchArgs(int level, int& depth, int& time) {
    if (level == FREE) {
        depth = 0, time = 0;  // deepen within the budget of setBudget
        return;
    }
    AILevel::searchArgs(level, depth, time);
}

LevelAI::LevelAI(int lvl) : level(lvl) {
    if (level == 0) {
        simple = std::make_unique<AISimple>();
        ai = simple.get();
    } else {
        strong = std::make_unique<AIVazeru>();
        strong->growthDeepening = level == FREE;
        strong->threatSearch = level == FREE;
        ai = strong.get();
    }
}

void LevelAI::start(int size) {
    ai->start(size);
}

void LevelAI::move(int x, int y) {
    ai->move(x, y);
}

void LevelAI::place(int x, int y, OXPiece side) {
    setWho(side);
    ai->move(x, y);
}

void LevelAI::undo() {
    ai->undo();
}

void LevelAI::setWho(OXPiece side) {
    if (simple) simple->setWho(side);
    if (strong) strong->setWho(side);
}

void LevelAI::choose(int& x, int& y) {
    int depth = 0, time = 0;
    searchArgs(level, depth, time);
    if (level == FREE) {
        // The tournament's clock: the session has already shared the game's time out over
        // the turn (setBudget), so the search deepens within the turn's budget alone.
        info_timeout_turn = budgetTurnMs;
        info_time_left = 1000000000;
        // Room for the whole turn from the start: growing the table between depths clears
        // it, and the next depth would lose every stored reply it orders its moves by.
        strong->reserveTable();
        strong->growTable(kEngineTableEntries);
    }
    ai->yourTurn(x, y, depth, time);
}

void LevelAI::setBudget(int turnMs) {
    budgetTurnMs = turnMs;
}
