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

// What a node and everything shown on it cover, in its own coordinates (the result dialog's
// buttons hang below its body).
Rect coveredArea(const Node* node) {
    const Size size = node->getContentSize();
    Rect covered(0, 0, size.width, size.height);
    bool any = size.width > 0 && size.height > 0;
    for (const Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const Rect r = coveredArea(child);
        if (r.size.width <= 0 && r.size.height <= 0) continue;
        const Rect box = child->localToParent().applyToBox(r);
        covered = any ? covered.unionWith(box) : box;
        any = true;
    }
    return any ? covered : Rect();
}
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
        const bool grows = layoutBody(Director::getInstance()->isLandscape());
        const Vec2 at(0.5f * frame.width, _bodyHeightFraction * frame.height);
        _contentNode->setPosition(at);
        const Rect covered = coveredArea(_contentNode);
        if (Director::getInstance()->isLandscape() && covered.size.width > 0 &&
            covered.size.height > 0) {
            // The dialog centred: a tall one as large as the height allows, a small one (a
            // question) no larger than its design size; one laid out wide as large as the
            // screen allows, so its captions stay readable on a phone on its side.
            scale = std::min(kFitHeight * visible.height / covered.size.height,
                             kFitHeight * visible.width / covered.size.width);
            if (!grows) scale = std::min(scale, 1.0f);
            // The middle of what the body covers when open, in the frame's coordinates.
            const Size body = _contentNode->getContentSize();
            const Vec2 anchor = _contentNode->getAnchorPoint();
            const Vec2 middle(
                at.x + covered.origin.x + 0.5f * covered.size.width - anchor.x * body.width,
                at.y + covered.origin.y + 0.5f * covered.size.height - anchor.y * body.height);
            origin = Vec2(0.5f * visible.width - middle.x * scale,
                          0.5f * visible.height - middle.y * scale);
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
    // Built whole by now: fitted with everything on its body.
    layoutPanel();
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
