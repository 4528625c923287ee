// A coloured gallery box that claims, blocking those below, every touch that starts on it; the
// boxes built on it say what a press, a drag and a release do.
#pragma once

#include "engine/scene/ColorLayer.h"

namespace engine {
class Touch;
}

class GalleryTouchBox : public engine::ColorLayer {
  public:
    void onEnter() override;

  protected:
    GalleryTouchBox() = default;

    virtual void onPress() {}
    virtual void onDrag(engine::Touch*) {}
    virtual void onRelease() {}
};
