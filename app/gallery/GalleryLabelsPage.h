// The gallery's label page: system-font labels in Chinese, English, Russian and Arabic, a
// TTF label with an outline, wrapped and aligned text, and a character-map clock.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

class GalleryLabelsPage : public engine::Node {
  public:
    static GalleryLabelsPage* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

  private:
    GalleryLabelsPage() = default;
    void tick(float dt);

    engine::Label* _clock = nullptr;  // a child
    int _seconds = 0;
};
