// Sprite: one textured quad placed inside the untrimmed picture's box.
#include "engine/draw/Sprite.h"

#include <algorithm>

#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture.h"
#include "engine/draw/TextureCache.h"
#include "engine/headless/JsonWriter.h"
#include "engine/io/Log.h"

namespace engine {

namespace {
// Builds sprites and turns the frame they hold into quads. The factories share make, which runs an
// init step on a new object and hands it back autoreleased, or releases it and returns null. The
// init methods that take a picture go through initFromFrame into setFrame(SpriteFrame*), where the
// held frame, the content size and the redraw notice change together. draw and ownDrawingRect each
// work out where the trimmed picture lies from the frame's rectangle, offset and untrimmed size,
// so their placement formulas must stay the same.
template <class Init>
Sprite* make(Sprite* sprite, Init init) {
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return nullptr;
}
}  // namespace

Sprite* Sprite::create() {
    return make(new Sprite(), [](Sprite* s) { return s->init(); });
}

// A missing picture must not take the game down: the screen shows a gap, the log says why,
// and the dump names what was asked for.
Sprite* Sprite::placeholder(const std::string& missing) {
    Sprite* sprite = create();
    // Set after create() and cleared by setFrame as soon as a different frame arrives, so a
    // placeholder that later gets a picture no longer reports a missing name.
    if (sprite) sprite->_missing = missing;
    return sprite;
}

Sprite* Sprite::create(const std::string& imageFile) {
    Sprite* sprite = make(new Sprite(), [&](Sprite* s) { return s->initFromFile(imageFile); });
    return sprite ? sprite : placeholder(imageFile);
}

Sprite* Sprite::fromFrameName(const std::string& frameName) {
    Sprite* sprite = make(new Sprite(), [&](Sprite* s) { return s->initFromFrameName(frameName); });
    return sprite ? sprite : placeholder(frameName);
}

// Unlike the factories that take a name, this returns null for a null frame, not a placeholder.
Sprite* Sprite::fromFrame(SpriteFrame* frame) {
    return make(new Sprite(), [&](Sprite* s) { return s->initFromFrame(frame); });
}

// A null texture yields a null frame, which initFromFrame refuses, so the result is null here too.
Sprite* Sprite::fromTexture(Texture* texture) {
    return make(new Sprite(),
                [&](Sprite* s) { return s->initFromFrame(SpriteFrame::fromTexture(texture)); });
}

Sprite::~Sprite() {
    if (_frame) _frame->release();
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initFromFile(const std::string& imageFile) {
    Texture* texture = TextureCache::instance().addImage(imageFile);
    if (!texture) {
        log("sprite: no image %s", imageFile.c_str());
        return false;
    }
    if (!initFromFrame(SpriteFrame::fromTexture(texture))) return false;
    // Must follow initFromFrame: setFrame runs inside it and clears _imageFile.
    _imageFile = imageFile;
    return true;
}

bool Sprite::initFromFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().getFrameNamed(frameName);
    if (!frame) {
        log("sprite: no frame %s", frameName.c_str());
        return false;
    }
    return initFromFrame(frame);
}

bool Sprite::initFromFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setFrame(frame);
    return true;
}

bool Sprite::setFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().getFrameNamed(frameName);
    if (!frame) {
        log("sprite: no frame %s", frameName.c_str());
        return false;
    }
    setFrame(frame);
    return true;
}

// Passing the frame already held changes nothing, not even _imageFile or _missing. A null frame
// empties the sprite but leaves its content size as it was.
void Sprite::setFrame(SpriteFrame* frame) {
    if (frame == _frame) return;
    // An animation's next frame shows only where the old and the new one are drawn, unless
    // a new size moves the children hung on the sprite.
    const Rect before = getDrawnBox();
    // The sprite keeps its own reference, so the frame and its texture stay alive after the caches
    // drop them.
    if (frame) frame->retain();
    if (_frame) _frame->release();
    _frame = frame;
    _imageFile.clear();
    _missing.clear();
    bool resized = _frame && resizeContent(_frame->getOriginalSize());
    if (resized && !getChildren().empty()) {
        visualChanged();
    } else {
        ownDrawingChanged(before);
    }
}

// Returns the union of the content box, the untrimmed picture and the trimmed rectangle, in node
// coordinates. A sprite without a frame, or one drawn as nine slices, reports just its content
// box.
Rect Sprite::ownDrawingRect() const {
    const Size& box = getContentSize();
    Rect drawn(0, 0, box.width, box.height);
    if (!_frame || (_stretched && box != _frame->getOriginalSize())) return drawn;
    // The trimmed picture sits inside its full size, which may differ from the box.
    const Size& full = _frame->getOriginalSize();
    float minX = std::min(0.0f, full.width), maxX = std::max(box.width, full.width);
    float minY = std::min(0.0f, full.height), maxY = std::max(box.height, full.height);
    const Rect& r = _frame->getRect();
    const Vec2& off = _frame->getOffset();
    // Flipping mirrors the trimmed rectangle inside the untrimmed size: with full width 100,
    // offset 10 and trimmed width 40, x is 10 normally and 100 - 10 - 40 = 50 when flipped.
    float x = _flippedX ? full.width - off.x - r.size.width : off.x;
    float y = _flippedY ? off.y : full.height - off.y - r.size.height;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x + r.size.width);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y + r.size.height);
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Texture* Sprite::getTexture() const {
    return _frame ? _frame->getTexture() : nullptr;
}

void Sprite::setFlippedX(bool flipped) {
    if (flipped == _flippedX) return;
    _flippedX = flipped;
    visualChanged();
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped == _flippedY) return;
    _flippedY = flipped;
    visualChanged();
}

void Sprite::dumpExtraFields(JsonWriter& writer) const {
    if (_missing.empty()) return;
    writer.key("missing");
    writer.value(_missing);
}

std::string Sprite::describedFrame() const {
    return _frame ? _frame->getName() : std::string();
}

// The insets take effect in draw only while the content size differs from the frame's untrimmed
// size. As setFrame resets the content size to that size, a stretched sprite needs its own size
// set again afterwards.
void Sprite::setStretchInsets(const NineSliceSprite::Insets& insets) {
    _stretched = true;
    _stretchInsets = insets;
    visualChanged();
}

void Sprite::clearStretch() {
    if (!_stretched) return;
    _stretched = false;
    visualChanged();
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToView, uint8_t opacity,
                  const ColorRGB& color) {
    if (!_frame || opacity == 0) return;
    Texture* texture = _frame->getTexture();
    if (_stretched && getContentSize() != _frame->getOriginalSize()) {
        // Piece sources are in image pixels, so dividing by the texture size gives texture
        // coordinates: pixels 10 to 30 of a 200 pixel wide image become 0.05 to 0.15.
        const float pw = static_cast<float>(texture->getPixelWidth());
        const float ph = static_cast<float>(texture->getPixelHeight());
        for (const NineSliceSprite::Piece& p :
             NineSliceSprite::slice(*_frame, _stretchInsets, getContentSize())) {
            const Rect& s = p.source;
            renderer.drawQuad(texture, nodeToView, p.target, s.getMinX() / pw, s.getMinY() / ph,
                              s.getMaxX() / pw, s.getMaxY() / ph, color, opacity);
        }
        return;
    }
    const Rect& r = _frame->getRect();
    const Vec2& off = _frame->getOffset();
    const Size& full = _frame->getOriginalSize();
    // The trimmed rectangle inside the full picture, in node coordinates (y up).
    float x = _flippedX ? full.width - off.x - r.size.width : off.x;
    // The offset counts down from the picture's top while node y goes up. With full height 80,
    // offset 5 and trimmed height 20, the lower edge is at 80 - 5 - 20 = 55; flipped, the gap of 5
    // moves to the bottom and y is 5.
    float y = _flippedY ? off.y : full.height - off.y - r.size.height;
    float iw = static_cast<float>(texture->getPixelWidth());
    float ih = static_cast<float>(texture->getPixelHeight());
    float u0 = r.origin.x / iw, u1 = (r.origin.x + r.size.width) / iw;
    float vTop = r.origin.y / ih, vBottom = (r.origin.y + r.size.height) / ih;
    // Swapping the coordinates mirrors the pixels, while x and y above mirror the place of the
    // quad. Both are needed, or a trimmed picture would flip in the wrong spot.
    if (_flippedX) std::swap(u0, u1);
    if (_flippedY) std::swap(vTop, vBottom);
    renderer.drawQuad(texture, nodeToView, Rect(x, y, r.size.width, r.size.height), u0, vTop, u1,
                      vBottom, color, opacity);
}

}  // namespace engine
