// The strip the game screen shows while the computer thinks: dimmed, with a turning
// sandglass and a waiting message. Hidden and shown again rather than made anew.
#pragma once

#include "engine/scene/Node.h"

class WaitingPanel : public engine::Node {
  public:
    // A strip of width x height design units, centred on the panel's position.
    static WaitingPanel* createWithSize(float width, float height);
    bool initWithSize(float width, float height);

    // Touches are swallowed only while shown; the same value twice changes nothing.
    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;

    bool isShown() const { return _isShown; }

  protected:
    WaitingPanel() = default;
    ~WaitingPanel() override = default;

  private:
    bool _isShown = true;
};
