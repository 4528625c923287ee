// A gallery box that claims a touch starting on it and follows that finger wherever it
// goes (claimed touches keep coming, even outside the box), lit while held.
#pragma once

#include "ColorLayer.h"

class GalleryDragBox : public engine::ColorLayer {
  public:
    static GalleryDragBox* create(float size);

    void onEnter() override;

  private:
    GalleryDragBox() = default;
};
