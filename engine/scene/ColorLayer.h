// A layer filled with one colour (the dimming behind dialogs, backgrounds).
#pragma once

#include "engine/core/ColorRGBA.h"
#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
  public:
    // Screen-sized, or of the given size.
    static ColorLayer* create(const ColorRGBA& color);
    static ColorLayer* create(const ColorRGBA& color, float width, float height);
    bool initFromColor(const ColorRGBA& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToView, uint8_t opacity,
              const ColorRGB& color) override;

  protected:
    ColorLayer() = default;
    // One quad over the content rectangle.
    bool drawsOnlyInItsRect() const override { return true; }
};

}  // namespace engine
