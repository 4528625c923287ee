// The board's coordinates: letters a-m under the columns and numbers 1-13 beside the rows, 1
// at the bottom, as the players' move notation names the cells.
#pragma once

#include "engine/scene/Node.h"

class GameBoard;

// A child of the board's picture, placed by the board's own cell formula; hidden until
// switched on (the game screen's C key, kept in the settings).
class BoardCoordinates : public engine::Node {
  public:
    static BoardCoordinates* create(const GameBoard* board);
    bool init() override;

  protected:
    explicit BoardCoordinates(const GameBoard* board) : _board(board) {}
    ~BoardCoordinates() override;

  private:
    const GameBoard* _board;  // read while it is made
};
