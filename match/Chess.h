// A stone lying on the board, with the last-move marker and the ring of a winning stone
// beneath it.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

class Chess : public engine::Node {
  public:
    static Chess* create();
    bool init() override;

    virtual int getChessColor() const { return _chessColor; }
    // 0 black, 1 white; any other value changes nothing.
    void setChessColor(int color);
    // The last-move marker.
    void showSelect(bool show);
    // The ring of a winning stone.
    void showHighLight(bool show);
    // Ring on, drawn over the other stones, and the stone pulses for as long as it lives.
    void showWinState();

    bool isSelectShown() const { return _select && _select->isVisible(); }
    bool isHighLightShown() const { return _light && _light->isVisible(); }
    engine::Sprite* getStoneSprite() const { return _stone; }

  protected:
    Chess() = default;
    // Only the stone, its ring and its marker are drawn.
    bool drawsNothingOfItsOwn() const override { return true; }
    ~Chess() override;

  private:
    int _chessColor = 0;
    // Children of this node, which keeps them alive.
    engine::Sprite* _stone = nullptr;
    engine::Sprite* _light = nullptr;
    engine::Sprite* _select = nullptr;
};
