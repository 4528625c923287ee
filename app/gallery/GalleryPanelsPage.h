// The gallery's panel page: one button per dialog of the game (the confirm dialog, the
// first-move lottery, the result dialog for each outcome) and one that shows or hides the
// waiting strip; a status line tells what the last dialog answered.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}
class WaitingPanel;

class GalleryPanelsPage : public engine::Layer {
  public:
    static GalleryPanelsPage* create();
    bool init() override;

  protected:
    GalleryPanelsPage();
    ~GalleryPanelsPage() override;

  private:
    void showConfirm();
    void showLottery();
    void showResult(const std::string& key);
    void toggleWaiting();
    // Shows text on the status line and records it for scripts.
    void report(const std::string& text);

    engine::Label* _status = nullptr;  // children
    WaitingPanel* _waiting = nullptr;
};
