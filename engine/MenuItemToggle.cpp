// Toggle item: only the current sub-item is a child; the others wait in the list.
#include "MenuItemToggle.h"

#include "JsonWriter.h"

namespace engine {

// Shows one item of a list at a time and moves to the next on each activation. The list keeps a
// reference to every sub-item, but only the current one is attached as a child, so a change of
// index must be followed by showCurrent(). That call also gives the toggle the shown item's size
// and gives the item the toggle's enabled and pressed state.
MenuItemToggle* MenuItemToggle::createWithCallback(const Callback& callback,
                                                   const std::vector<MenuItem*>& items) {
    auto* toggle = new MenuItemToggle();
    if (toggle->initWithItems(callback, items)) {
        toggle->autorelease();
        return toggle;
    }
    toggle->release();
    return nullptr;
}

bool MenuItemToggle::initWithItems(const Callback& callback, const std::vector<MenuItem*>& items) {
    if (!initWithCallback(callback)) return false;
    for (MenuItem* item : items)
        if (item) _items.emplace_back(item);
    // A list of nothing but nulls fails just as an empty one does.
    if (_items.empty()) return false;
    showCurrent();
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    _items.emplace_back(item);
    if (_items.size() == 1) showCurrent();
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return _index < _items.size() ? _items[_index].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= _items.size() || index == _index) return;
    _index = index;
    showCurrent();
}

void MenuItemToggle::showCurrent() {
    MenuItem* current = getSelectedItem();
    // Detaching does not free the item, as _items still holds its reference.
    for (const RefPtr<MenuItem>& item : _items)
        if (item.get() != current && item->getParent() == this) removeChild(item.get(), false);
    if (!current) return;
    if (current->getParent() != this) {
        if (current->getParent()) current->removeFromParent();
        addChild(current);
    }
    Size size = current->getContentSize();
    setContentSize(size);
    current->setPosition(size.width / 2, size.height / 2);
    // An item just brought in may carry an old state, so it takes over the toggle's.
    current->setEnabled(isEnabled());
    if (isSelected()) {
        current->selected();
    } else {
        current->unselected();
    }
}

void MenuItemToggle::activate() {
    if (!isEnabled() || _items.empty()) return;
    MenuItem* old = getSelectedItem();
    if (old) old->unselected();
    // Wraps round: with three items, index 2 goes to (2 + 1) % 3 = 0. This comes before the base
    // activate(), so code called from there reads the new index. A single item stays at 0.
    setSelectedIndex((_index + 1) % static_cast<unsigned>(_items.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* current = getSelectedItem()) current->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* current = getSelectedItem()) current->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (const RefPtr<MenuItem>& item : _items) item->setEnabled(enabled);
}

void MenuItemToggle::dumpExtraFields(JsonWriter& writer) const {
    MenuItem::dumpExtraFields(writer);
    writer.key("selectedIndex");
    writer.value(static_cast<int>(_index));
}

}  // namespace engine
