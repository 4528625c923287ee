// Touch box: one blocking listener that claims touches starting inside the box.
#include "app/gallery/GalleryTouchBox.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"

using namespace engine;

// Turns touches into three hooks for derived boxes: onPress(), onDrag() and onRelease(). A touch
// is claimed only if it starts inside, and the later hooks follow that touch even when it leaves
// the box.
void GalleryTouchBox::onEnter() {
    ColorLayer::onEnter();
    auto* listener = TouchListener::create();
    listener->setBlockBelow(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        Vec2 p = touchToLocal(touch);
        const Size& size = getContentSize();
        // Returning false before onPress() leaves the touch unclaimed for listeners below.
        if (!Rect(0, 0, size.width, size.height).containsPoint(p)) return false;
        onPress();
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) { onDrag(touch); };
    listener->onTouchEnded = [this](Touch*, Event*) { onRelease(); };
    // A cancelled touch also ends in onRelease(), so a press is not left open.
    listener->onTouchCancelled = [this](Touch*, Event*) { onRelease(); };
    Director::getInstance()->getEventDispatcher()->addListener(listener, this);
}
