// The notice shown once at start when the platform side asks for it: the age-rating badge
// and the health advice, for 3.5 s, then the menu. It has no music and takes no input.
#pragma once

#include "engine/scene/Scene.h"

// The age-rating badge picture and the face of the notice's texts.
inline const char* const img_game_age = "res/game_age.png";
inline const char* const splash_font = "fonts/font_fzcyt.ttf";

class SplashScene : public engine::Scene {
  public:
    static SplashScene* create();
    bool init() override;
    void onEnter() override;

    // Replaces the splash with a new menu scene.
    void showEndCallback();

  protected:
    SplashScene() = default;
    ~SplashScene() override;
};
