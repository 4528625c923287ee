// Label menu item: the label is the item's only picture.
#include "MenuItemLabel.h"

namespace engine {

namespace {
// Wraps one label node as a menu item: the item takes the label's size, tints it by enabled state
// and grows while pressed. The size is read again on each press and hit test, because the label
// can change size after setLabel() without the item being told.
constexpr float kPressedZoom = 1.1f;
}  // namespace

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback) {
    auto* item = new MenuItemLabel();
    if (item->initWithLabel(label, callback)) {
        item->autorelease();
        return item;
    }
    item->release();
    return nullptr;
}

bool MenuItemLabel::initWithLabel(Node* label, const Callback& callback) {
    if (!label || !initWithCallback(callback)) return false;
    setCascadeColorEnabled(true);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == _label) return;
    if (_label) removeChild(_label, true);
    _label = label;
    if (_label) {
        // A node has one parent at a time, so a label taken from elsewhere is detached first.
        if (_label->getParent()) _label->removeFromParent();
        _label->setAnchorPoint(Vec2(0, 0));
        _label->setPosition(0, 0);
        addChild(_label);
    }
    fitToLabel();
}

void MenuItemLabel::fitToLabel() {
    if (_label) setContentSize(_label->getContentSize());
}

void MenuItemLabel::setDisabledColor(const Color3B& color) {
    _disabledColor = color;
    updateColor();
}

void MenuItemLabel::selected() {
    // Saved only on the first press: a repeated selected() would store the zoomed scale, turning a
    // rest scale of 1.0 into 1.1 and showing 1.21.
    if (!isSelected()) _restScale = getScale();
    MenuItem::selected();
    fitToLabel();
    setScale(_restScale * kPressedZoom);
}

void MenuItemLabel::unselected() {
    // Tested before the base call; without a press there is no saved scale to go back to.
    if (isSelected()) setScale(_restScale);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateColor();
}

void MenuItemLabel::updateColor() {
    if (_label) _label->setColor(isEnabled() ? Color3B::white() : _disabledColor);
}

bool MenuItemLabel::containsWorldPoint(const Vec2& worldPoint) {
    fitToLabel();
    return MenuItem::containsWorldPoint(worldPoint);
}

}  // namespace engine
