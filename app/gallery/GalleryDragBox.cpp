// Drag box: moves by each claimed touch's delta.
#include "app/gallery/GalleryDragBox.h"

#include "engine/input/Touch.h"

using namespace engine;

namespace {
// A coloured square that is dragged by touch: press and release swap its two colours, and each
// drag step adds the touch's delta to its position, so the grip point is kept.
const ColorRGB kIdle(240, 140, 40);
const ColorRGB kHeld(255, 230, 120);
}  // namespace

GalleryDragBox* GalleryDragBox::create(float size) {
    auto* box = new GalleryDragBox();
    if (box->initFromColor(ColorRGBA(kIdle.r, kIdle.g, kIdle.b, 255), size, size)) {
        box->autorelease();
        return box;
    }
    box->release();
    return nullptr;
}

void GalleryDragBox::onPress() {
    setColor(kHeld);
}

void GalleryDragBox::onDrag(Touch* touch) {
    setPosition(getPosition() + touch->getDelta());
}

void GalleryDragBox::onRelease() {
    setColor(kIdle);
}
