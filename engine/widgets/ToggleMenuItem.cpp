// Toggle item: only the current sub-item is a child; the others wait in the list.
#include "engine/widgets/ToggleMenuItem.h"

#include "engine/headless/JsonWriter.h"

namespace engine {

// Shows one item of a list at a time and steps to the next one when activated. The list holds a
// reference to each sub-item, while showCurrent makes just the one at _index a child, takes over
// its size and passes the enabled and pressed state on to it. Building the list, adding a first
// item and changing the index all end in showCurrent. In this factory a failed init releases the
// new object instead of handing it to the autorelease pool.
ToggleMenuItem* ToggleMenuItem::fromList(const Callback& callback,
                                         const std::vector<MenuItem*>& items) {
    auto* toggle = new ToggleMenuItem();
    if (toggle->initFromList(callback, items)) {
        toggle->autorelease();
        return toggle;
    }
    toggle->release();
    return nullptr;
}

bool ToggleMenuItem::initFromList(const Callback& callback, const std::vector<MenuItem*>& items) {
    if (!initFromCallback(callback)) return false;
    // Null entries are dropped, so a list of nothing but nulls fails like an empty one.
    for (MenuItem* item : items)
        if (item) _items.emplace_back(item);
    if (_items.empty()) return false;
    showCurrent();
    return true;
}

void ToggleMenuItem::addSubItem(MenuItem* item) {
    if (!item) return;
    _items.emplace_back(item);
    // Index 0 has just become valid; later items stay hidden until the index reaches them.
    if (_items.size() == 1) showCurrent();
}

MenuItem* ToggleMenuItem::getSelectedItem() const {
    return _index < _items.size() ? _items[_index].get() : nullptr;
}

void ToggleMenuItem::setSelectedIndex(unsigned index) {
    if (index >= _items.size() || index == _index) return;
    _index = index;
    showCurrent();
}

void ToggleMenuItem::showCurrent() {
    MenuItem* current = getSelectedItem();
    for (const RefPtr<MenuItem>& item : _items)
        if (item.get() != current && item->getParent() == this) removeChild(item.get(), false);
    if (!current) return;
    if (current->getParent() != this) {
        // A node can have one parent, so an item still attached elsewhere is detached first.
        if (current->getParent()) current->removeFromParent();
        addChild(current);
    }
    // The toggle's size follows the shown item and may change with each switch; an item of 100 by
    // 40 is placed at (50, 20).
    Size size = current->getContentSize();
    setContentSize(size);
    current->setPosition(size.width / 2, size.height / 2);
    current->setEnabled(isEnabled());
    if (isSelected()) {
        current->selected();
    } else {
        current->unselected();
    }
}

void ToggleMenuItem::activate() {
    // The empty check also keeps the modulo below from dividing by zero.
    if (!isEnabled() || _items.empty()) return;
    MenuItem* old = getSelectedItem();
    if (old) old->unselected();
    // Wraps at the end of the list: with two items, index 1 gives (1 + 1) % 2 = 0.
    setSelectedIndex((_index + 1) % static_cast<unsigned>(_items.size()));
    MenuItem::activate();
}

void ToggleMenuItem::selected() {
    MenuItem::selected();
    if (MenuItem* current = getSelectedItem()) current->selected();
}

void ToggleMenuItem::unselected() {
    MenuItem::unselected();
    if (MenuItem* current = getSelectedItem()) current->unselected();
}

void ToggleMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden items get the state as well, not just the child.
    for (const RefPtr<MenuItem>& item : _items) item->setEnabled(enabled);
}

void ToggleMenuItem::dumpExtraFields(JsonWriter& writer) const {
    MenuItem::dumpExtraFields(writer);
    writer.key("selectedIndex");
    writer.value(static_cast<int>(_index));
}

}  // namespace engine
