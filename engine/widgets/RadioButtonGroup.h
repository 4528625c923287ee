// Radio buttons that belong together: at most one selected, and, unless empty selection is
// allowed, exactly one once the group has buttons. Selecting by code sends no event; a tap
// on another button sends its selection and the old one's unselection.
#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class RadioButton;

class RadioButtonGroup : public Node {
  public:
    static RadioButtonGroup* create();

    // The first button of a group that must not be empty becomes its selection.
    void addButton(RadioButton* button);
    void removeButton(RadioButton* button);
    void removeAllButtons();
    size_t getButtonCount() const { return _buttons.size(); }
    RadioButton* getButton(size_t index) const;

    // By code, no events. A button outside the group, or null when empty selection is not
    // allowed, is ignored.
    void setSelectedButton(RadioButton* button);
    void setSelectedButton(int index);
    RadioButton* getSelectedButton() const { return _selected; }
    // -1 with nothing selected.
    int getSelectedButtonIndex() const;

    void setAllowNone(bool allowed);
    bool allowsNone() const { return _allowNone; }

  protected:
    RadioButtonGroup() = default;
    ~RadioButtonGroup() override;

  private:
    friend class RadioButton;
    // A tap on a member.
    void onButtonTapped(RadioButton* button);

    std::vector<RefPtr<RadioButton>> _buttons;
    RadioButton* _selected = nullptr;
    bool _allowNone = false;
};

}  // namespace engine
