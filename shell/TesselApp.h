// The application delegate: render-context attributes, the view and its design resolution,
// the random seed, the scene makers and the first scene; the frame loop stops while the app
// is in the background.
#pragma once

#include <functional>

#include "engine/core/Size.h"
#include "engine/scene/Application.h"
#include "engine/scene/ResolutionPolicy.h"
#include "engine/scene/Scene.h"

// 750 x 1334 design units, portrait: all layout in the game is in these units.
constexpr float kDesignWidth = 750;
constexpr float kDesignHeight = 1334;
// Wider than tall: at least 760 units high (the board fills it, the text stays readable on a
// phone on its side) and 1200 wide (the board and a column beside it).
constexpr float kLandscapeDesignWidth = 1200;
constexpr float kLandscapeDesignHeight = 760;

class TesselApp : public engine::Application {
  public:
    using SceneMaker = std::function<engine::Scene*()>;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void chooseRenderAttributes() override;

    // Makes the first scene instead of the splash or the menu (the engine gallery, a game
    // opened from the command line); it runs after the scene makers are registered.
    void setFirstSceneMaker(SceneMaker maker) { _firstSceneMaker = std::move(maker); }

    // Fixed height when the frame is wider than the design, else fixed width.
    static engine::ResolutionPolicy designPolicyFor(const engine::Size& frame);
    // Registers how the menu and the game scene are made with the kit's scene router.
    static void registerSceneMakers();
    // The splash when the platform side asks for it, else the menu.
    static engine::Scene* makeStartScene();

  private:
    SceneMaker _firstSceneMaker;
};
