// The panel base: dimming, touch capture and the open and close animations.
#include "panels/BasePanel.h"

#include "engine/actions/CallFunction.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/draw/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

bool BasePanel::init() {
    if (!Node::init()) return false;
    Size visible = Director::getInstance()->getVisibleSize();
    ColorLayer* dim = ColorLayer::create(kPanelDimColor, visible.width, visible.height);
    if (!dim) return false;
    dim->setPosition(0, 0);
    addChild(dim);
    setTag(kPanelTag);
    return true;
}

Sprite* BasePanel::setBody(Sprite* body, float heightFraction) {
    if (!body) return nullptr;
    Size visible = Director::getInstance()->getVisibleSize();
    body->setPosition(0.5f * visible.width, heightFraction * visible.height);
    addChild(body);
    _contentNode = body;
    return body;
}

void BasePanel::onEnter() {
    Node::onEnter();
    // Claims every touch wherever it starts, so nothing below the panel sees it; the panel's
    // own menus are its children, drawn over it, and are asked first.
    TouchListener* listener = TouchListener::create();
    listener->setBlockBelow(true);
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addListener(listener, this);
}

void BasePanel::onExit() {
    Director::getInstance()->getEventDispatcher()->removeListenersOf(this);
    Node::onExit();
}

void BasePanel::onKeyBackHandle() {
    removePanel();
}

void BasePanel::showPanel() {
    Scene* scene = Director::getInstance()->getCurrentScene();
    if (scene) scene->addChild(this, kPanelZOrder);
    if (_contentNode) {
        _contentNode->setScale(kPanelClosedScale);
        _contentNode->runAction(ScaleTo::create(kPanelAnimTime, kPanelOpenScale));
    }
}

void BasePanel::removePanel() {
    if (!_contentNode || _closing) return;
    _closing = true;
    _contentNode->stopAllActions();
    _contentNode->runAction(Sequence::create(ScaleTo::create(kPanelAnimTime, kPanelClosedScale),
                                             CallFunction::create([this] {
                                                 std::function<void()> callback = _removeCallback;
                                                 if (callback) callback();
                                                 // May free the panel: nothing of it is used
                                                 // after this.
                                                 removeFromParent();
                                             })));
}
