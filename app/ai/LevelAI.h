// The AI behind one side of a command-line game: one of the game's three levels, or the
// strong AI deepening freely within a time budget (the tournament engine's default).
#pragma once

#include <memory>

#include "rules/AISimple.h"
#include "rules/AIVazeru.h"
#include "rules/OXPiece.h"
#include "rules/OXPlayer.h"

class LevelAI {
  public:
    static constexpr int FREE = -1;  // strong AI, iterative deepening within setBudget
    static bool validLevel(int level) { return level >= FREE && level <= 2; }
    // The depth and time (seconds) the game passes to yourTurn at a level.
    static void searchArgs(int level, int& depth, int& time);

    explicit LevelAI(int level);
    int getLevel() const { return level; }
    const char* name() const { return ai->name(); }

    void start(int size);
    // A stone of the side to move (the usual alternating game).
    void move(int x, int y);
    // A stone of the given side, whichever side is to move (test positions need not alternate).
    void place(int x, int y, OXPiece side);
    // Takes the last stone back.
    void undo();
    // Makes `side` the side to move.
    void setWho(OXPiece side);
    // The move of the side to move.
    void choose(int& x, int& y);
    // Budget of the FREE level: milliseconds for this turn, the game's clock already counted.
    void setBudget(int turnMs);
    // The strong AI behind levels 1, 2 and FREE; null at level 0.
    AIVazeru* strongAI() { return strong.get(); }

  private:
    int level;
    int budgetTurnMs = 5000;
    std::unique_ptr<AISimple> simple;
    std::unique_ptr<AIVazeru> strong;
    OXPlayer* ai = nullptr;
};
