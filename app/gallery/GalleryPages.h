// Turns the gallery into pages the player swipes through: the nodes-and-actions screen,
// the label page, the widget page and the kit page, under a fixed header with the page's
// title and arrows.
#pragma once

namespace engine {
class Scene;
}

class GalleryPages {
  public:
    // Moves the scene's content (all but its background and title bar) onto the first page
    // and adds the others. False when a page cannot be built.
    static bool arrange(engine::Scene* scene);
};
