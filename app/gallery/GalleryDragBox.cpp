// Drag box: moves by each claimed touch's delta.
#include "GalleryDragBox.h"

#include "Director.h"
#include "EventDispatcher.h"
#include "EventListenerTouchOneByOne.h"
#include "Touch.h"

using namespace engine;

namespace {
const Color3B kIdle(240, 140, 40);
const Color3B kHeld(255, 230, 120);
}  // namespace

GalleryDragBox* GalleryDragBox::create(float size) {
    auto* box = new GalleryDragBox();
    if (box->initWithColor(Color4B(kIdle.r, kIdle.g, kIdle.b, 255), size, size)) {
        box->autorelease();
        return box;
    }
    box->release();
    return nullptr;
}

void GalleryDragBox::onEnter() {
    ColorLayer::onEnter();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        Vec2 p = convertTouchToNodeSpace(touch);
        const Size& size = getContentSize();
        if (!Rect(0, 0, size.width, size.height).containsPoint(p)) return false;
        setColor(kHeld);
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) {
        setPosition(getPosition() + touch->getDelta());
    };
    listener->onTouchEnded = [this](Touch*, Event*) { setColor(kIdle); };
    listener->onTouchCancelled = [this](Touch*, Event*) { setColor(kIdle); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          this);
}
