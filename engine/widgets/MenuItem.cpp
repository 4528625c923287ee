// Menu item: state flags, the callback, and the hit test in the item's own coordinates.
#include "engine/widgets/MenuItem.h"

#include "engine/core/RefPtr.h"
#include "engine/headless/JsonWriter.h"
#include "engine/widgets/Menu.h"

namespace engine {

MenuItem* MenuItem::create(const Callback& callback) {
    auto* item = new MenuItem();
    if (item->initFromCallback(callback)) {
        item->autorelease();
        return item;
    }
    item->release();
    return nullptr;
}

bool MenuItem::initFromCallback(const Callback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _callback = callback;
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // The callback may remove the item (a dialog closing itself): keep it alive meanwhile.
    RefPtr<MenuItem> keep(this);
    Callback callback = _callback;
    callback(this);
}

void MenuItem::selected() {
    _selected = true;
}

void MenuItem::unselected() {
    _selected = false;
}

void MenuItem::setEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // An item draws nothing itself: its look is its children's.
    subtreeChanged();
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) {
    Vec2 p = toLocal(worldPoint);
    const Size& size = getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

bool MenuItem::isFocusable() const {
    auto* menu = dynamic_cast<const Menu*>(getParent());
    if (!_enabled || !menu || !menu->isEnabled() || !isRunning()) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void MenuItem::onFocusActivate() {
    if (!isFocusable()) return;
    RefPtr<MenuItem> keep(this);
    selected();
    unselected();
    activate();
}

void MenuItem::dumpExtraFields(JsonWriter& writer) const {
    writer.key("enabled");
    writer.value(_enabled);
    writer.key("selected");
    writer.value(_selected);
}

}  // namespace engine
