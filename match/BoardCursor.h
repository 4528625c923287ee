// The keyboard's cursor on the board: an outlined cell that the arrows move and on which
// Enter or Space place a stone, as a lifted finger would.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Node.h"

class GameBoard;

// A child of the board's picture, over the stones. It shows while the board has the focus
// ring and a game is on, and after every move and undo it stands on the last stone (the
// centre on an empty board), where the next move is usually looked for.
class BoardCursor : public engine::Node {
  public:
    // The board owns the cursor (through its picture) and outlives it.
    static BoardCursor* create(GameBoard* board);
    bool init() override;

    int getCellX() const { return _x; }
    int getCellY() const { return _y; }
    // Clamped to the board.
    void setCell(int x, int y);
    // Each tick of the board and after each key: follows the last stone, shows or hides.
    void refresh();
    // A key the board has while it holds the ring: the arrows move the cursor, Enter and
    // Space place a stone under it. False for any other key.
    bool onKey(engine::KeyCode code, int modifiers);

  protected:
    // Only its four bars are drawn.
    bool drawsNothingOfItsOwn() const override { return true; }
    explicit BoardCursor(GameBoard* board) : _board(board) {}
    ~BoardCursor() override;

  private:
    // The cursor's look, over one cell of the board's pitch.
    void build(float pitch);

    GameBoard* _board;
    int _x = 6;
    int _y = 6;
    int _moves = 0;  // the move count the cursor last followed
};
