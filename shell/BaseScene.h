// The base of the menu and game scenes: it starts the scene's music when the scene enters
// the stage and lets it play on into the next scene.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

class BaseScene : public engine::Scene {
  public:
    void onEnter() override;
    void onExit() override;

    std::string getBgm() const { return _bgm; }
    bool isBgmLoop() const { return _isBgmLoop; }

  protected:
    BaseScene() = default;
    ~BaseScene() override = default;

    std::string _bgm;
    bool _isBgmLoop = true;
    float _bgmVolume = 1.0f;
};
