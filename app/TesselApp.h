// The desktop application delegate: makes the view, sets the design resolution and runs the
// first scene (the engine gallery until the game's own start-up takes its place).
#pragma once

#include "engine/scene/Application.h"

class TesselApp : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initRenderContextAttributes() override;

  private:
    // `--game single|double`: the game screen of that game type with the stored settings.
    bool openGameDirectly(int gameType);
};
