// A short message in a dark box that removes itself a few seconds after it is shown.
#pragma once

#include <string>

#include "engine/draw/Label.h"
#include "engine/scene/Node.h"

class MessageToast : public engine::Node {
  public:
    static MessageToast* create();
    bool init() override;

    // Builds the text (wrapped at 0.6 of the window width) and its box, and keeps duration as
    // the display time.
    void setData(const std::string& text, float duration);
    float getDisplayTime() const { return _displayTime; }
    engine::Label* getLabel() const { return _label; }

    // Starts the timer that removes the toast.
    void onEnter() override;

  protected:
    MessageToast() = default;
    ~MessageToast() override = default;

  private:
    float _displayTime = 4.0f;
    engine::Label* _label = nullptr;  // a child
};
