// Menu: the touch rules for its items, and row or column layout.
#include "engine/widgets/Menu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

namespace {
// Passes touches to the menu's items and lays the items out around the menu's origin. The listener
// added in onEnter claims a touch that begins on an item, and _tracked and _trackedTouch hold that
// item and finger until the touch ends or is cancelled, the item is removed, or the menu exits.
// Activation waits for the touch to end on the same item.
constexpr float kDefaultPadding = 5;
}  // namespace

Menu* Menu::create() {
    return fromList({});
}

Menu* Menu::fromList(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (menu->initFromList(items)) {
        menu->autorelease();
        return menu;
    }
    menu->release();
    return nullptr;
}

bool Menu::initFromList(const std::vector<MenuItem*>& items) {
    if (!Node::init()) return false;
    for (MenuItem* item : items)
        if (item) addChild(item);
    return true;
}

void Menu::onEnter() {
    Node::onEnter();
    auto* listener = TouchListener::create();
    listener->setBlockBelow(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        // A second finger is refused while one is tracked. Returning false leaves the touch
        // unclaimed.
        if (_tracked || !takesTouches()) return false;
        MenuItem* item = itemAt(touch->getLocation());
        if (!item) return false;
        _tracked = item;
        _trackedTouch = touch->getId();
        item->selected();
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) {
        if (!_tracked || touch->getId() != _trackedTouch) return;
        // Only the item the finger went down on can light up again.
        bool inside = _tracked->containsWorldPoint(touch->getLocation());
        if (inside && !_tracked->isSelected()) _tracked->selected();
        if (!inside && _tracked->isSelected()) _tracked->unselected();
    };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        if (!_tracked || touch->getId() != _trackedTouch) return;
        // The local reference keeps the item alive while its callback runs, and tracking is
        // cleared first so the callback finds the menu ready for a new touch.
        RefPtr<MenuItem> item = _tracked;
        _tracked.reset();
        _trackedTouch = -1;
        bool inside = item->containsWorldPoint(touch->getLocation());
        item->unselected();
        // The item or menu may have been disabled, hidden or moved while the finger was down, so
        // all is checked again. Activation comes last because it may remove the menu itself.
        if (inside && item->isEnabled() && item->getParent() == this && takesTouches())
            item->activate();
    };
    listener->onTouchCancelled = [this](Touch* touch, Event*) {
        if (!_tracked || touch->getId() != _trackedTouch) return;
        RefPtr<MenuItem> item = _tracked;
        _tracked.reset();
        _trackedTouch = -1;
        item->unselected();
    };
    Director::getInstance()->getEventDispatcher()->addListener(listener, this);
}

void Menu::onExit() {
    if (_tracked) {
        _tracked->unselected();
        _tracked.reset();
        _trackedTouch = -1;
    }
    Node::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // A pressed item is released and forgotten before it leaves, so later moves or the end of that
    // touch do nothing.
    if (_tracked && child == _tracked.get()) {
        _tracked->unselected();
        _tracked.reset();
        _trackedTouch = -1;
    }
    Node::removeChild(child, cleanup);
}

// One hidden ancestor is enough to switch the menu off.
bool Menu::takesTouches() const {
    if (!_enabled || !isRunning()) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) {
    // The item drawn on top wins where items overlap.
    const std::vector<Node*>& children = getSortedChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // Hidden and disabled items are passed over, so an item beneath them can still take the
        // touch.
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::arrangeInRow() {
    arrangeInRow(kDefaultPadding);
}

void Menu::arrangeInColumn() {
    arrangeInColumn(kDefaultPadding);
}

void Menu::arrangeInRow(float padding) {
    const std::vector<Node*>& children = getChildren();
    // Starting at -padding cancels the one gap too many. Widths 100 and 60 with padding 5 total
    // 165, so x starts at -82.5 and centred anchors land at -32.5 and 52.5.
    float total = -padding;
    for (Node* child : children)
        total += child->getContentSize().width * child->getScaleX() + padding;
    float x = -total / 2;
    for (Node* child : children) {
        float w = child->getContentSize().width * child->getScaleX();
        // Centre of the item whatever its anchor.
        float ax = child->getAnchorPoint().x * w;
        // Centres the item vertically on the menu's origin: a height of 40 with anchor 0 gives
        // -20.
        float ay = (child->getAnchorPoint().y - 0.5f) * child->getContentSize().height *
                   child->getScaleY();
        child->setPosition(x + ax, ay);
        x += w + padding;
    }
}

void Menu::arrangeInColumn(float padding) {
    const std::vector<Node*>& children = getChildren();
    float total = -padding;
    for (Node* child : children)
        total += child->getContentSize().height * child->getScaleY() + padding;
    // y is the top edge of the next item and moves down. Heights 40 and 20 with padding 5 total
    // 65, so y starts at 32.5 and centred anchors land at 12.5 and -22.5.
    float y = total / 2;
    for (Node* child : children) {
        float h = child->getContentSize().height * child->getScaleY();
        float ay = (1 - child->getAnchorPoint().y) * h;
        float ax =
            (child->getAnchorPoint().x - 0.5f) * child->getContentSize().width * child->getScaleX();
        child->setPosition(ax, y - ay);
        y -= h + padding;
    }
}

}  // namespace engine
