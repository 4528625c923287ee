// The interface every AI implements. Calling order: start, then any mix of move, undo and
// yourTurn; every move of the game, the AI's own included, arrives through move.
#pragma once

class OXPlayer {
  public:
    // Begin a new game on a size x size board; forget everything of the previous game.
    virtual void start(int size) = 0;
    // A stone was placed at board cell (x, y) by the side to move.
    virtual void move(int x, int y) = 0;
    // Choose the move of the side to move and write its cell to x, y. The stone is not placed:
    // the caller reports it back through move. depth and time mean what each AI says.
    virtual void yourTurn(int& x, int& y, int depth, int time) = 0;
    // Kept for the interface's shape; no AI overrides it and nothing calls it.
    virtual void think() {}
    // Take back the last move on the AI's board.
    virtual void undo() = 0;
    virtual const char* name() const = 0;
    virtual ~OXPlayer() = default;
    // Debug print of the AI's board.
    virtual void printBoardData() {}
};
