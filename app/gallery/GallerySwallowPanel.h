// A translucent gallery panel that swallows every touch that starts on it, so nothing
// drawn below it sees that touch.
#pragma once

#include "app/gallery/GalleryTouchBox.h"

class GallerySwallowPanel : public GalleryTouchBox {
  public:
    static GallerySwallowPanel* create(float width, float height);

    int getSwallowed() const { return _swallowed; }
    void dumpExtraFields(engine::JsonWriter& writer) const override;

  private:
    GallerySwallowPanel() = default;

    void onPress() override { ++_swallowed; }

    int _swallowed = 0;
};
