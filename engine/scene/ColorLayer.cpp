// Colour layer: one untextured quad in the node's colour and opacity.
#include "engine/scene/ColorLayer.h"

#include "engine/draw/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

// Makes an autoreleased layer, sized to the visible area unless a size is given, and keeps its
// colour and alpha in the node's own fields, so draw receives them already mixed with the parents'
// and fills one quad.
ColorLayer* ColorLayer::create(const ColorRGBA& color) {
    Size size = Director::getInstance()->getVisibleSize();
    return create(color, size.width, size.height);
}

ColorLayer* ColorLayer::create(const ColorRGBA& color, float width, float height) {
    ColorLayer* layer = new ColorLayer();
    if (layer->initFromColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ColorLayer::initFromColor(const ColorRGBA& color, float width, float height) {
    if (!Layer::init()) return false;
    // Layer::init has just set the visible area's size, so the wanted size must be set after it or
    // it would be lost.
    setContentSize(Size(width, height));
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToView, uint8_t opacity,
                      const ColorRGB& color) {
    const Size& size = getContentSize();
    if (opacity == 0 || size.width <= 0 || size.height <= 0) return;
    renderer.drawQuad(nullptr, nodeToView, Rect(0, 0, size.width, size.height), 0, 0, 0, 0, color,
                      opacity);
}

}  // namespace engine
