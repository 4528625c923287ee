// Swallowing panel: claims touches inside its rectangle with swallowing on.
#include "GallerySwallowPanel.h"

#include "Director.h"
#include "EventDispatcher.h"
#include "EventListenerTouchOneByOne.h"
#include "JsonWriter.h"
#include "Touch.h"

using namespace engine;

GallerySwallowPanel* GallerySwallowPanel::create(float width, float height) {
    auto* panel = new GallerySwallowPanel();
    if (panel->initWithColor(Color4B(255, 255, 255, 90), width, height)) {
        panel->autorelease();
        return panel;
    }
    panel->release();
    return nullptr;
}

void GallerySwallowPanel::onEnter() {
    ColorLayer::onEnter();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        Vec2 p = convertTouchToNodeSpace(touch);
        const Size& size = getContentSize();
        if (!Rect(0, 0, size.width, size.height).containsPoint(p)) return false;
        ++_swallowed;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          this);
}

void GallerySwallowPanel::dumpExtraFields(JsonWriter& writer) const {
    writer.key("swallowed");
    writer.value(_swallowed);
}
