// The gallery's kit page: every button factory's product on the game's art, the game's own
// flash button and panel background, labels in four scripts through the label factory,
// stones with the last-move marker and a winning pulse, and a toast when the page shows.
#pragma once

#include "engine/scene/Layer.h"

class GalleryKitPage : public engine::Layer {
  public:
    static GalleryKitPage* create();
    bool init() override;

    // The page has scrolled into view: a toast says hello.
    void pageShown();

  protected:
    GalleryKitPage();
    ~GalleryKitPage() override;

  private:
    void addButtons(float w, float h);
    void addLabels(float w, float h);
    void addStones(float w, float h);
};
