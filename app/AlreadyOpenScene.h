// What a second copy of the game shows when another copy holds the data folder: the game's
// background and a notice, in the game's dialog style, that the game is already open. Its
// OK (or the back key) ends this copy, which never writes anything, so nothing the other
// copy keeps can be lost.
#pragma once

#include "engine/scene/Scene.h"

class AlreadyOpenScene : public engine::Scene {
  public:
    static AlreadyOpenScene* create();
    bool init() override;
    void onEnter() override;

  protected:
    AlreadyOpenScene();
    ~AlreadyOpenScene() override;

  private:
    bool _shown = false;
};
