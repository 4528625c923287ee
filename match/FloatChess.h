// The stone that hangs under the finger, over its shadow, while a person picks a cell.
#pragma once

#include <utility>

#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

class FloatChess : public engine::Node {
  public:
    static FloatChess* create();
    bool init() override;

    // The cell it last snapped to.
    virtual std::pair<float, float> getGridXY() const { return _gridXY; }
    virtual void setGridXY(std::pair<float, float> gridXY) { _gridXY = gridXY; }
    // 0 black, 1 white; any other value changes nothing.
    void setChessColor(int color);

    engine::Sprite* getStoneSprite() const { return _stone; }

  protected:
    // Only its two pictures are drawn.
    bool drawsNothingOfItsOwn() const override { return true; }
    FloatChess() = default;
    ~FloatChess() override;

  private:
    std::pair<float, float> _gridXY{0.0f, 0.0f};
    engine::Sprite* _stone = nullptr;  // a child of this node
};
