// A menu item that is a piece of text (or any node): it grows a little while pressed and
// turns grey while disabled.
#pragma once

#include "engine/core/ColorRGB.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

class LabelMenuItem : public MenuItem {
  public:
    static LabelMenuItem* create(Node* label, const Callback& callback = nullptr);
    bool initFromLabel(Node* label, const Callback& callback);

    void setLabel(Node* label);
    Node* getLabel() const { return _label; }
    void setDisabledColor(const ColorRGB& color);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // The label's text may have changed its size since the last look.
    bool containsWorldPoint(const Vec2& worldPoint) override;

  protected:
    LabelMenuItem() = default;

  private:
    void fitToLabel();
    void updateColor();

    Node* _label = nullptr;  // a child
    ColorRGB _disabledColor{126, 126, 126};
    float _restScale = 1;
};

}  // namespace engine
