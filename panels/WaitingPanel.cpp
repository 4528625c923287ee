// The waiting strip: its layout, the sandglass animation and the touch capture while shown.
#include "panels/WaitingPanel.h"

#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "kit/ZonAnimationManager.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonSpriteUtils.h"
#include "kit/ZonTextManager.h"

using namespace engine;

namespace {
const ColorRGBA kStripColor(0, 0, 0, 96);
const ColorRGBA kWhite(255, 255, 255, 255);
}  // namespace

WaitingPanel* WaitingPanel::createWithSize(float width, float height) {
    WaitingPanel* panel = new (std::nothrow) WaitingPanel();
    if (!panel) return nullptr;
    if (!panel->initWithSize(width, height)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool WaitingPanel::initWithSize(float width, float height) {
    if (!Node::init()) return false;
    setContentSize(Size(width, height));
    // The panel's own position is the strip's centre.
    ColorLayer* strip = ColorLayer::create(kStripColor, width, height);
    if (!strip) return false;
    strip->setPosition(-width / 2, -height / 2);
    // The strip's black and its faintness are its own: the sandglass and the text on it
    // keep their colours and show at full strength.
    strip->setShareColor(false);
    strip->setShareOpacity(false);
    addChild(strip);

    Sprite* sandglass = ZonSpriteUtils::createFrameSprite("sandglass_0.png");
    // Turns whether the strip shows or not.
    if (Animate* turn = Animate::create(
            ZonAnimationManager::getInstance()->getAnimationByName("sandglass", 5, 0.1f)))
        sandglass->runAction(RepeatForever::create(turn));
    sandglass->setAnchorPoint(Vec2(1.0f, 0.5f));
    strip->addChild(sandglass);
    const float sw = sandglass->getContentSize().width;

    const float w = Director::getInstance()->getVisibleSize().width;
    Label* text = ZonLabelUtils::createLabelWithFontSizeAndColor(
        ZonTextManager::getInstance()->getStringByName("str_waiting"), 0.05f * w, kWhite, "");
    strip->addChild(text);
    const float lw = text->getContentSize().width;

    // The text starts half a sandglass to the right of the sandglass.
    sandglass->setPosition(width / 2 - lw / 2, height / 2);
    text->setPosition(width / 2 + sw / 2, height / 2);
    return true;
}

void WaitingPanel::setVisible(bool visible) {
    if (visible == _isShown) return;
    _isShown = visible;
    Node::setVisible(visible);
}

void WaitingPanel::onEnter() {
    Node::onEnter();
    TouchListener* listener = TouchListener::create();
    listener->setBlockBelow(true);
    // Wherever the touch lands, also outside the strip, but only while shown.
    listener->onTouchBegan = [this](Touch*, Event*) { return _isShown; };
    Director::getInstance()->getEventDispatcher()->addListener(listener, this);
}

void WaitingPanel::onExit() {
    Director::getInstance()->getEventDispatcher()->removeListenersOf(this);
    Node::onExit();
}
