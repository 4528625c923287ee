// The panel base: dimming, touch capture and the open and close animations.
#include "panels/BasePanel.h"

#include <algorithm>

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

namespace {
// Room kept above and below a dialog fitted to a short screen.
constexpr float kFitHeight = 0.96f;
}  // namespace

Size BasePanel::frameSize() {
    Director* director = Director::getInstance();
    return director->isLandscape() ? director->getPortraitDesignSize() : director->getVisibleSize();
}

bool BasePanel::init() {
    if (!Node::init()) return false;
    Size visible = Director::getInstance()->getVisibleSize();
    ColorLayer* dim = ColorLayer::create(kPanelDimColor, visible.width, visible.height);
    if (!dim) return false;
    dim->setPosition(0, 0);
    addChild(dim);
    _dim = dim;
    setTag(kPanelTag);
    layoutPanel();
    return true;
}

Sprite* BasePanel::setBody(Sprite* body, float heightFraction) {
    if (!body) return nullptr;
    addChild(body);
    _contentNode = body;
    _bodyHeightFraction = heightFraction;
    layoutPanel();
    return body;
}

void BasePanel::onViewResized(const Size& visible) {
    Node::onViewResized(visible);
    layoutPanel();
}

void BasePanel::layoutPanel() {
    const Size visible = Director::getInstance()->getVisibleSize();
    const Size frame = frameSize();
    float scale = 1;
    Vec2 origin;
    if (_contentNode) {
        const Vec2 at(0.5f * frame.width, _bodyHeightFraction * frame.height);
        _contentNode->setPosition(at);
        const Size body = _contentNode->getContentSize();
        if (Director::getInstance()->isLandscape() && body.width > 0 && body.height > 0) {
            // The dialog as the phone shows it, as large as the height allows, centred.
            scale = std::min(kFitHeight * visible.height / body.height,
                             kFitHeight * visible.width / body.width);
            origin =
                Vec2(0.5f * visible.width - at.x * scale, 0.5f * visible.height - at.y * scale);
        }
    }
    setScale(scale);
    setPosition(origin);
    // The dimming covers the whole screen whatever the panel's own scale and place.
    if (_dim) {
        _dim->setContentSize(Size(visible.width / scale, visible.height / scale));
        _dim->setPosition(-origin.x / scale, -origin.y / scale);
    }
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
