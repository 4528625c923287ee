// The gallery's platform page: one button per page or dialog of the platform side (about,
// exit view, rewarded video, rate, more games), each opened through PlatformHandler so the
// --platform answers apply; a status line shows what the advertisement state holds.
#pragma once

#include "engine/scene/Layer.h"
#include "kit/ZonDataChangeListener.h"

namespace engine {
class Label;
}

class GalleryPlatformPage : public engine::Layer, public ZonDataChangeListener {
  public:
    static GalleryPlatformPage* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The advertisement state changed (type 3): the status line follows it.
    void dataChangedHandle(int type) override;

  protected:
    GalleryPlatformPage();
    ~GalleryPlatformPage() override;

  private:
    engine::Label* _status = nullptr;  // a child
};
