// Swallowing panel: counts the touches it claims.
#include "app/gallery/GallerySwallowPanel.h"

#include "engine/headless/JsonWriter.h"

using namespace engine;

// Makes a translucent white box whose base class claims and blocks touches starting on it, while
// the onPress() hook counts them for the dump; a failed set-up releases the box and returns null.
GallerySwallowPanel* GallerySwallowPanel::create(float width, float height) {
    auto* panel = new GallerySwallowPanel();
    if (panel->initFromColor(ColorRGBA(255, 255, 255, 90), width, height)) {
        panel->autorelease();
        return panel;
    }
    panel->release();
    return nullptr;
}

void GallerySwallowPanel::dumpExtraFields(JsonWriter& writer) const {
    writer.key("swallowed");
    writer.value(_swallowed);
}
