// The engine gallery: sprites from an atlas and from an image file, colour layers, nested
// transforms with rotation, scale and tint, running actions (one under a speed control), a
// node that claims touches and one that swallows them. Back leaves the program.
#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class Speed;
}

class GalleryScene : public engine::Scene {
  public:
    static GalleryScene* create();
    bool init() override;
    void onEnter() override;

  private:
    GalleryScene() = default;
    engine::Speed* _ringSpeed = nullptr;  // held by the running ring sprite
};
