// Label menu item: the label is the item's only picture.
#include "engine/widgets/LabelMenuItem.h"

namespace engine {

namespace {
// Turns one node into a pressable menu item whose size follows that node. Pressing and releasing
// scale the item up and back through _restScale, and the enabled state picks the label's colour.
// Hit tests measure the label again first, so a changed text is touched at its current size.
constexpr float kPressedZoom = 1.1f;
}  // namespace

LabelMenuItem* LabelMenuItem::create(Node* label, const Callback& callback) {
    auto* item = new LabelMenuItem();
    if (item->initFromLabel(label, callback)) {
        item->autorelease();
        return item;
    }
    item->release();
    return nullptr;
}

bool LabelMenuItem::initFromLabel(Node* label, const Callback& callback) {
    if (!label || !initFromCallback(callback)) return false;
    setShareColor(true);
    setLabel(label);
    return true;
}

void LabelMenuItem::setLabel(Node* label) {
    if (label == _label) return;
    if (_label) removeChild(_label, true);
    _label = label;
    if (_label) {
        if (_label->getParent()) _label->removeFromParent();
        _label->setAnchorPoint(Vec2(0, 0));
        _label->setPosition(0, 0);
        addChild(_label);
    }
    fitToLabel();
}

void LabelMenuItem::fitToLabel() {
    if (_label) setContentSize(_label->getContentSize());
}

void LabelMenuItem::setDisabledColor(const ColorRGB& color) {
    _disabledColor = color;
    updateColor();
}

void LabelMenuItem::selected() {
    // The scale is saved only on the first press call. Saving it again while pressed would make
    // the zoom pile up, from 1.1 to 1.21.
    if (!isSelected()) _restScale = getScale();
    MenuItem::selected();
    fitToLabel();
    setScale(_restScale * kPressedZoom);
}

void LabelMenuItem::unselected() {
    // Tested before the base call, so an item that was not pressed keeps its scale.
    if (isSelected()) setScale(_restScale);
    MenuItem::unselected();
}

void LabelMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateColor();
}

void LabelMenuItem::updateColor() {
    if (_label) _label->setColor(isEnabled() ? ColorRGB::white() : _disabledColor);
}

bool LabelMenuItem::containsWorldPoint(const Vec2& worldPoint) {
    fitToLabel();
    return MenuItem::containsWorldPoint(worldPoint);
}

}  // namespace engine
