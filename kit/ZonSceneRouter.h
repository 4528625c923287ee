// Opens the menu or the game screen for dialogs and screens below the shell, which registers
// how each scene is made when the app starts.
#pragma once

#include <functional>

#include "engine/scene/Scene.h"

class ZonSceneRouter {
  public:
    // Makes a new scene (autoreleased) or returns null when it cannot.
    using SceneMaker = std::function<engine::Scene*()>;

    static void setMenuSceneMaker(SceneMaker maker);
    static void setGameSceneMaker(SceneMaker maker);

    // Replaces the running scene (or runs the first one) with a new menu / game scene;
    // false, with a log line, when no maker is registered or it made nothing.
    static bool openMenuScene();
    static bool openGameScene();
};
