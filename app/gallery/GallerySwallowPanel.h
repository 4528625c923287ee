// A translucent gallery panel that swallows every touch that starts on it, so nothing
// drawn below it sees that touch.
#pragma once

#include "ColorLayer.h"

class GallerySwallowPanel : public engine::ColorLayer {
  public:
    static GallerySwallowPanel* create(float width, float height);

    void onEnter() override;
    int getSwallowed() const { return _swallowed; }
    void dumpExtraFields(engine::JsonWriter& writer) const override;

  private:
    GallerySwallowPanel() = default;
    int _swallowed = 0;
};
