// The two-column grid of green buttons the panel and platform pages open their dialogs with.
#pragma once

#include <functional>
#include <vector>

namespace engine {
class Menu;
}

struct GalleryButton {
    const char* caption;
    const char* name;
    std::function<void()> open;
};

class GalleryButtonGrid {
  public:
    // A menu at the origin holding one button per entry, two to a row from 0.82 of the
    // height (w, h) down; null when a button cannot be made.
    static engine::Menu* create(const std::vector<GalleryButton>& buttons, float w, float h);
};
