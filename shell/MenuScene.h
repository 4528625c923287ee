// The menu scene: the main menu with the two common atlases and the menu's own.
#pragma once

#include "shell/BaseScene.h"

class MenuScene : public BaseScene {
  public:
    static MenuScene* create();
    bool init() override;
    void onEnter() override;

  protected:
    MenuScene();
    ~MenuScene() override;
};
