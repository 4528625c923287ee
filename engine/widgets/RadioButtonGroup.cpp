// Radio button group: the one place that changes which member is selected.
#include "engine/widgets/RadioButtonGroup.h"

#include <algorithm>

#include "engine/widgets/RadioButton.h"

namespace engine {

RadioButtonGroup* RadioButtonGroup::create() {
    auto* group = new RadioButtonGroup();
    if (group->init()) {
        group->autorelease();
        return group;
    }
    group->release();
    return nullptr;
}

// Buttons may outlive the group, and their pointer back to it is not retained, so it is cleared
// here.
RadioButtonGroup::~RadioButtonGroup() {
    for (const RefPtr<RadioButton>& b : _buttons) b->_group = nullptr;
}

void RadioButtonGroup::addButton(RadioButton* button) {
    if (!button || button->_group == this) return;
    if (button->_group) button->_group->removeButton(button);
    _buttons.emplace_back(button);
    button->_group = this;
    // removeButton leaves the check mark alone, so a button moved from another group can arrive
    // selected.
    if (button->_selected) {
        // A button that comes in selected takes over the group's selection.
        if (_selected && _selected != button) _selected->applyState(false);
        _selected = button;
    } else if (!_selected && !_allowNone) {
        button->applyState(true);
        _selected = button;
    }
}

void RadioButtonGroup::removeButton(RadioButton* button) {
    auto it = std::find_if(_buttons.begin(), _buttons.end(),
                           [button](const RefPtr<RadioButton>& b) { return b.get() == button; });
    if (it == _buttons.end()) return;
    RefPtr<RadioButton> keep = *it;
    _buttons.erase(it);
    button->_group = nullptr;
    if (_selected == button) {
        // Cleared before a successor is chosen; otherwise setSelectedButton would unselect the
        // button that has just left. The removed button keeps its own state, and the first
        // remaining one takes over without an event.
        _selected = nullptr;
        if (!_allowNone && !_buttons.empty()) setSelectedButton(_buttons.front().get());
    }
}

void RadioButtonGroup::removeAllButtons() {
    for (const RefPtr<RadioButton>& b : _buttons) b->_group = nullptr;
    _buttons.clear();
    _selected = nullptr;
}

RadioButton* RadioButtonGroup::getButton(size_t index) const {
    return index < _buttons.size() ? _buttons[index].get() : nullptr;
}

int RadioButtonGroup::getSelectedButtonIndex() const {
    // Without a selection no entry matches, as addButton refuses null, and the result is -1.
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (_buttons[i].get() == _selected) return static_cast<int>(i);
    return -1;
}

// Uses applyState because setSelected on a member would come straight back here. The old mark goes
// before the new one shows, so two members are never selected together.
void RadioButtonGroup::setSelectedButton(RadioButton* button) {
    if (button == _selected) return;
    if (button && button->_group != this) return;
    if (!button && !_allowNone) return;
    if (_selected) _selected->applyState(false);
    _selected = button;
    if (button) button->applyState(true);
}

void RadioButtonGroup::setSelectedButton(int index) {
    // An index outside the group, -1 included, leaves the selection as it is; passing null to the
    // other overload is what clears it.
    if (index < 0 || static_cast<size_t>(index) >= _buttons.size()) return;
    setSelectedButton(_buttons[static_cast<size_t>(index)].get());
}

void RadioButtonGroup::setAllowNone(bool allowed) {
    _allowNone = allowed;
    // Forbidding an empty selection while nothing is selected picks the first button at once,
    // without an event.
    if (!allowed && !_selected && !_buttons.empty()) setSelectedButton(_buttons.front().get());
}

void RadioButtonGroup::onButtonTapped(RadioButton* button) {
    if (button == _selected || button->_group != this) return;
    // Handlers may remove either button from the group, so both are retained until the events are
    // out.
    RefPtr<RadioButton> old(_selected);
    RefPtr<RadioButton> now(button);
    if (old) old->applyState(false);
    _selected = button;
    button->applyState(true);
    // Both pictures are right before anyone hears of it.
    if (old) old->sendEvent(RadioButton::EventType::Unselected);
    // With A selected, a tap on B sends Unselected for A, then Selected for B. After the first
    // event just these local references are used, because its handler may have dropped the group
    // itself.
    now->sendEvent(RadioButton::EventType::Selected);
}

}  // namespace engine
