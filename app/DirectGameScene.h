// The game screen on a scene of its own, as `tessel --game single|double` opens it: the
// game's atlases and the game screen, without the menu around it.
#pragma once

#include "engine/scene/Scene.h"

class DirectGameScene : public engine::Scene {
  public:
    static DirectGameScene* create();
    bool init() override;
    void onEnter() override;

  protected:
    DirectGameScene();
    ~DirectGameScene() override;
};
