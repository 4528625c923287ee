// A radio button: a background picture with a check mark over it while selected. A tap
// (finger down and up on the button or its caption) selects it; tapping a selected button
// does nothing. In a group, selecting one unselects the others.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class RadioButtonGroup;
class Sprite;

class RadioButton : public Node {
  public:
    enum class EventType { Selected, Unselected };
    using Callback = std::function<void(RadioButton* button, EventType type)>;

    // Both pictures are frames of loaded atlases; a missing one is an empty picture (logged),
    // so the button is still there to be placed, tapped and found in a dump.
    static RadioButton* create(const std::string& backgroundFrame, const std::string& checkFrame);
    bool initFromFrames(const std::string& backgroundFrame, const std::string& checkFrame);

    // By code: no event is sent. In a group the group keeps its one selection.
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    void setCallback(const Callback& callback) { _callback = callback; }
    RadioButtonGroup* getGroup() const { return _group; }

    void onEnter() override;
    // A stop of the focus ring while enabled and shown; Enter selects it as a tap does.
    bool isFocusable() const override;
    void onFocusActivate() override;
    // The circle and its caption: what a finger may tap.
    Rect getFocusBox() const override;
    void dumpExtraFields(JsonWriter& writer) const override;

  protected:
    RadioButton() = default;

  private:
    friend class RadioButtonGroup;
    bool hit(const Vec2& worldPoint) const;
    void applyState(bool selected);
    void sendEvent(EventType type);
    void tapped();

    Sprite* _background = nullptr;  // children
    Sprite* _check = nullptr;
    RadioButtonGroup* _group = nullptr;  // not retained: the group retains its members
    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
    int _touchId = -1;
};

}  // namespace engine
