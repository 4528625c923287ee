// The gallery's widget page: a menu of sprite, label and toggle items (one disabled),
// nine-slice panels at three sizes, a frame animation, a radio group and a small paged
// view; a status line tells what the last tap did.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class PageView;
}  // namespace engine

class GalleryWidgetsPage : public engine::Node {
  public:
    static GalleryWidgetsPage* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

  private:
    GalleryWidgetsPage() = default;
    void show(const std::string& text);

    engine::Label* _status = nullptr;  // children
    engine::Label* _pageLabel = nullptr;
    engine::PageView* _pages = nullptr;
    int _taps = 0;
};
