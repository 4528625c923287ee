// Sprite frame: retains its texture.
#include "engine/draw/SpriteFrame.h"

#include "engine/draw/Texture.h"

namespace engine {

// Makes autoreleased frames that tie a rectangle of a texture to its place in the untrimmed
// picture. Each frame retains its texture from constructor to destructor, so a frame in use keeps
// the pixels alive.
SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, const Vec2& offset,
                                 const Size& originalSize) {
    if (!texture) return nullptr;
    SpriteFrame* frame = new SpriteFrame(texture, rect, offset, originalSize);
    frame->autorelease();
    return frame;
}

// Offset zero and an untrimmed size equal to the rectangle mean that nothing counts as trimmed.
SpriteFrame* SpriteFrame::fromTexture(Texture* texture) {
    if (!texture) return nullptr;
    float w = static_cast<float>(texture->getPixelWidth());
    float h = static_cast<float>(texture->getPixelHeight());
    return create(texture, Rect(0, 0, w, h), Vec2(0, 0), Size(w, h));
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, const Vec2& offset,
                         const Size& originalSize)
    : _texture(texture), _rect(rect), _offset(offset), _originalSize(originalSize) {
    _texture->retain();
}

SpriteFrame::~SpriteFrame() {
    _texture->release();
}

}  // namespace engine
