// A gallery box that claims a touch starting on it and follows that finger wherever it
// goes (claimed touches keep coming, even outside the box), lit while held.
#pragma once

#include "app/gallery/GalleryTouchBox.h"

class GalleryDragBox : public GalleryTouchBox {
  public:
    static GalleryDragBox* create(float size);

  private:
    GalleryDragBox() = default;

    void onPress() override;
    void onDrag(engine::Touch* touch) override;
    void onRelease() override;
};
