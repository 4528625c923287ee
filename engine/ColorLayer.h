// A layer filled with one colour (the dimming behind dialogs, backgrounds).
#pragma once

#include "Color4B.h"
#include "Layer.h"

namespace engine {

class ColorLayer : public Layer {
  public:
    // Screen-sized, or of the given size.
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToView, uint8_t opacity,
              const Color3B& color) override;

  protected:
    ColorLayer() = default;
};

}  // namespace engine
