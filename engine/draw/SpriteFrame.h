// A named picture inside a texture: its rectangle, where it sits in the untrimmed picture,
// and the untrimmed size (the sprite's content size).
#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace engine {

class Texture;

class SpriteFrame : public Ref {
  public:
    // rect and offset are in image pixels from the image's / picture's top-left corner.
    static SpriteFrame* create(Texture* texture, const Rect& rect, const Vec2& offset,
                               const Size& originalSize);
    // The whole image as one frame.
    static SpriteFrame* fromTexture(Texture* texture);

    Texture* getTexture() const { return _texture; }
    const Rect& getRect() const { return _rect; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

  protected:
    SpriteFrame(Texture* texture, const Rect& rect, const Vec2& offset, const Size& originalSize);
    ~SpriteFrame() override;

  private:
    Texture* _texture;
    Rect _rect;
    Vec2 _offset;
    Size _originalSize;
    std::string _name;
};

}  // namespace engine
