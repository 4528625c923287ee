// Radio button: the check mark is a child sprite shown while selected.
#include "engine/widgets/RadioButton.h"

#include <algorithm>

#include "engine/core/RefPtr.h"
#include "engine/draw/Sprite.h"
#include "engine/headless/JsonWriter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/widgets/RadioButtonGroup.h"

namespace engine {

RadioButton* RadioButton::create(const std::string& backgroundFrame,
                                 const std::string& checkFrame) {
    auto* button = new RadioButton();
    if (button->initFromFrames(backgroundFrame, checkFrame)) {
        button->autorelease();
        return button;
    }
    button->release();
    return nullptr;
}

// The background sets the button's content size, and both pictures are centred in it. The check
// mark starts hidden to match _selected being false.
bool RadioButton::initFromFrames(const std::string& backgroundFrame,
                                 const std::string& checkFrame) {
    if (!Node::init()) return false;
    _background = Sprite::fromFrameName(backgroundFrame);
    _check = Sprite::fromFrameName(checkFrame);
    if (!_background || !_check) return false;  // only when out of memory
    setAnchorPoint(Vec2(0.5f, 0.5f));
    Size size = _background->getContentSize();
    setContentSize(size);
    _background->setPosition(size.width / 2, size.height / 2);
    _check->setPosition(size.width / 2, size.height / 2);
    _check->setVisible(false);
    // Below any caption the caller adds.
    addChild(_background, -2);
    addChild(_check, -1);
    return true;
}

// A grouped button never changes its own state here: the group does it through applyState, so its
// record of the selection and the check marks stay in step. Unselecting is ignored when the group
// must keep a selection.
void RadioButton::setSelected(bool selected) {
    if (selected == _selected) return;
    if (_group) {
        if (selected) {
            _group->setSelectedButton(this);
        } else if (_group->allowsNone()) {
            _group->setSelectedButton(nullptr);
        }
        return;
    }
    applyState(selected);
}

// Sets the flag and the picture together, telling neither the group nor the callback. Calling it
// on a grouped button from outside the group's code would leave the group's selection stale.
void RadioButton::applyState(bool selected) {
    _selected = selected;
    if (_check) _check->setVisible(selected);
}

void RadioButton::sendEvent(EventType type) {
    if (!_callback) return;
    // The handler may drop the button or set another callback, so both are held until it returns.
    RefPtr<RadioButton> keep(this);
    Callback callback = _callback;
    callback(this, type);
}

bool RadioButton::hit(const Vec2& worldPoint) const {
    Vec2 p = toLocal(worldPoint);
    const Size& size = getContentSize();
    if (p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height) return true;
    // The caption beside the circle is part of the button for the finger.
    for (Node* child : getChildren()) {
        if (child == _background || child == _check || !child->isVisible()) continue;
        // A child's bounding box is in this button's coordinates, so the already converted point
        // can be tested against it.
        if (child->getBoundingBox().containsPoint(p)) return true;
    }
    return false;
}

void RadioButton::onEnter() {
    Node::onEnter();
    auto* listener = TouchListener::create();
    listener->setBlockBelow(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        // A second finger is refused while the first is down. Visibility is checked up the whole
        // parent chain, because a hidden ancestor hides the button too.
        if (_touchId >= 0 || !_enabled || !hit(touch->getLocation())) return false;
        for (const Node* n = this; n; n = n->getParent())
            if (!n->isVisible()) return false;
        _touchId = touch->getId();
        return true;
    };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        if (touch->getId() != _touchId) return;
        _touchId = -1;
        // Lifting elsewhere selects nothing. Movement in between is not tracked, so a finger that
        // slides off and comes back still counts as a tap.
        if (!hit(touch->getLocation())) return;
        tapped();
    };
    listener->onTouchCancelled = [this](Touch* touch, Event*) {
        if (touch->getId() == _touchId) _touchId = -1;
    };
    Director::getInstance()->getEventDispatcher()->addListener(listener, this);
}

// Shared by touch and focus activation. The enabled flag is checked again because the button may
// be disabled while the finger is down. A selected button stays selected, even in a group that
// allows none.
void RadioButton::tapped() {
    if (!_enabled || _selected) return;
    if (_group) {
        // The group has to unselect the old member as well, and it sends the events for both.
        _group->onButtonTapped(this);
        return;
    }
    applyState(true);
    sendEvent(EventType::Selected);
}

bool RadioButton::isFocusable() const {
    if (!_enabled || !isRunning()) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Grows the button's world box to take in each visible caption, the same children hit accepts. A
// button spanning x 100 to 140 with a caption from 150 to 250 gives x = 100 and width 150.
Rect RadioButton::getFocusBox() const {
    Rect box = getWorldBoundingBox();
    float x0 = box.origin.x, y0 = box.origin.y;
    float x1 = x0 + box.size.width, y1 = y0 + box.size.height;
    for (Node* child : getChildren()) {
        if (child == _background || child == _check || !child->isVisible()) continue;
        Rect c = child->getWorldBoundingBox();
        x0 = std::min(x0, c.origin.x);
        y0 = std::min(y0, c.origin.y);
        x1 = std::max(x1, c.origin.x + c.size.width);
        y1 = std::max(y1, c.origin.y + c.size.height);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void RadioButton::onFocusActivate() {
    // Checked again at the moment of activation, since the button may have been disabled or hidden
    // after it got the focus.
    if (isFocusable()) tapped();
}

void RadioButton::dumpExtraFields(JsonWriter& writer) const {
    writer.key("enabled");
    writer.value(_enabled);
    writer.key("selected");
    writer.value(_selected);
}

}  // namespace engine
