// The desktop application delegate: makes the view, sets the design resolution and runs the
// first scene (the engine gallery until the game's own start-up takes its place).
#pragma once

#include "engine/scene/Application.h"

class TesselApp : public engine::Application {
  public:
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void chooseRenderAttributes() override;
};
