// The game scene: the game screen with the game's atlas and its three effects preloaded.
#pragma once

#include "shell/BaseScene.h"

class GameScene : public BaseScene {
  public:
    static GameScene* create();
    bool init() override;
    void onEnter() override;

  protected:
    GameScene();
    ~GameScene() override;
};
