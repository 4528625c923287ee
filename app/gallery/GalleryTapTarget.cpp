// Tap target: a one-touch listener asked in drawing order (top first).
#include "app/gallery/GalleryTapTarget.h"

#include "engine/headless/JsonWriter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"

using namespace engine;

// Makes a star sprite that counts complete taps. onEnter() registers a touch listener whose began
// handler claims a touch only when isInside() accepts it; the ended handler tests again, then
// counts, swaps the frame and calls the callback with the new total.
GalleryTapTarget* GalleryTapTarget::create() {
    auto* target = new GalleryTapTarget();
    if (target->initFromFrameName("gallery_star.png")) {
        target->autorelease();
        return target;
    }
    target->release();
    return nullptr;
}

bool GalleryTapTarget::isInside(const Touch* touch) const {
    Vec2 p = touchToLocal(touch);
    const Size& size = getContentSize();
    // Tested in the sprite's own space, so its scale and position need no handling here.
    return Rect(0, 0, size.width, size.height).containsPoint(p);
}

void GalleryTapTarget::onEnter() {
    Sprite::onEnter();
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [this](Touch* touch, Event*) { return isInside(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        // A finger that slides off before lifting counts as no tap.
        if (!isInside(touch)) return;
        ++_taps;
        // Odd counts show the ring and even counts the star, so the first tap changes the picture.
        setFrame(_taps % 2 ? "gallery_ring.png" : "gallery_star.png");
        if (_callback) _callback(_taps);
    };
    Director::getInstance()->getEventDispatcher()->addListener(listener, this);
}

void GalleryTapTarget::dumpExtraFields(JsonWriter& writer) const {
    writer.key("taps");
    writer.value(_taps);
}
