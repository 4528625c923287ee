// The primary level's AI: looks one move ahead and takes the free cell next to a stone with
// the best sum of attack and defence scores, with a little randomness. No search, no tables.
#pragma once

#include "rules/OXGame.h"
#include "rules/OXPlayer.h"

class AISimple : public OXPlayer {
  public:
    void start(int n) override;
    void move(int x, int y) override;
    // depth and time are not used: the answer is immediate.
    void yourTurn(int& x, int& y, int depth, int time) override;
    void undo() override;
    const char* name() const override;
    void printBoardData() override;

    // True when some cell of the 3 x 3 block around (x, y), its centre included, holds a stone.
    bool isCand(int x, int y) const;
    // The value of a stone of p at the empty cell (x, y): 100000 when it completes five,
    // otherwise 0 .. 2000 (2000 stands for two threes in one line or any larger sum).
    int evalCell(int x, int y, OXPiece p) const;
    // How many of the 5 cells (x + k dx, y + k dy), k = 0 .. 4, hold p.
    int count(int x, int y, int dx, int dy, OXPiece p) const;

    // Makes `p` the side to move, for positions that do not alternate (the tournament
    // protocol's test boards); the next move places a stone of p.
    void setWho(OXPiece p) { record.who = p; }

    // The AI's own copy of the game.
    const OXGame& game() const { return record; }

  private:
    OXGame record;
};
