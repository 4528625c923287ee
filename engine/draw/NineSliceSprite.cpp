// Nine-slice sprite: each axis is mapped piecewise (border, stretched middle, border).
#include "engine/draw/NineSliceSprite.h"

#include <algorithm>

#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture.h"
#include "engine/headless/JsonWriter.h"
#include "engine/io/Log.h"

namespace engine {

namespace {

// One axis: three source spans and where each lands.
struct Axis {
    // Boundaries, not lengths: slice i runs from entry i to entry i + 1 in both arrays, source in
    // the picture's units and target in the node's.
    float source[4];
    float target[4];
};

// Borders keep their own size and the middle takes the rest: a length of 30 with insets of 10 and
// a target of 60 gives source 0, 10, 20, 30 and target 0, 10, 50, 60.
Axis makeAxis(float length, float startInset, float endInset, float targetLength) {
    startInset = std::clamp(startInset, 0.0f, length);
    // The start inset is served first and the end gets at most what is left, so the source
    // boundaries never run backwards.
    endInset = std::clamp(endInset, 0.0f, length - startInset);
    float a = startInset, b = endInset;
    // A target too short for both borders shrinks them in proportion and leaves the middle
    // nothing: insets of 10 and 10 in a target of 12 give k = 0.6 and borders of 6 each. Only the
    // target side shrinks; the source still shows the whole border.
    if (a + b > targetLength && a + b > 0) {
        float k = targetLength / (a + b);
        a *= k;
        b *= k;
    }
    return Axis{{0, startInset, length - endInset, length}, {0, a, targetLength - b, targetLength}};
}

// The part of slice i of an axis that the trimmed frame keeps (kept0 to kept1 of the
// picture): its source range and where it lands. False when nothing of it shows.
bool keptSlice(const Axis& axis, int i, float kept0, float kept1, float& source0, float& source1,
               float& target0, float& target1) {
    source0 = std::max(axis.source[i], kept0);
    source1 = std::min(axis.source[i + 1], kept1);
    float span = axis.source[i + 1] - axis.source[i];
    if (source1 <= source0 || span <= 0) return false;
    // Cutting the source moves the landing edge by the slice's own stretch. With source 10 to 20
    // landing on 10 to 50, k is 4, so a picture kept only from 12 on starts at 10 + 2 * 4 = 18.
    float k = (axis.target[i + 1] - axis.target[i]) / span;
    target0 = axis.target[i] + (source0 - axis.source[i]) * k;
    target1 = axis.target[i] + (source1 - axis.source[i]) * k;
    // A middle squeezed to nothing ends here, so no empty quad is made for it.
    return !(target1 <= target0);
}

}  // namespace

NineSliceSprite* NineSliceSprite::fromFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().getFrameNamed(frameName);
    if (frame) return fromFrame(frame);
    log("nine-slice sprite: no frame %s", frameName.c_str());
    // An unknown name still gives a node that can be placed and sized; it draws nothing while it
    // has no frame, and the dump reports the name.
    auto* sprite = new NineSliceSprite();
    if (!sprite->Node::init()) {
        sprite->release();
        return nullptr;
    }
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->_missing = frameName;
    sprite->autorelease();
    return sprite;
}

NineSliceSprite* NineSliceSprite::fromFrameName(const std::string& frameName,
                                                const Size& preferredSize) {
    NineSliceSprite* sprite = fromFrameName(frameName);
    if (sprite) sprite->setPreferredSize(preferredSize);
    return sprite;
}

NineSliceSprite* NineSliceSprite::fromFrame(SpriteFrame* frame) {
    auto* sprite = new NineSliceSprite();
    if (sprite->initFromFrame(frame)) {
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return nullptr;
}

bool NineSliceSprite::initFromFrame(SpriteFrame* frame) {
    if (!frame || !Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setFrame(frame);
    // Starts at the untrimmed picture's size, where nothing is stretched.
    setPreferredSize(frame->getOriginalSize());
    return true;
}

void NineSliceSprite::setFrame(SpriteFrame* frame) {
    // A null frame leaves the current one in place, and setting the same frame again keeps the
    // pieces already cut.
    if (!frame || frame == _frame.get()) return;
    _frame = frame;
    _missing.clear();
    _piecesDirty = true;
    visualChanged();
}

void NineSliceSprite::setPreferredSize(const Size& size) {
    setContentSize(size);
}

// The preferred size ends up here too, so either way of resizing cuts the pieces anew.
void NineSliceSprite::setContentSize(const Size& size) {
    Node::setContentSize(Size(std::max(0.0f, size.width), std::max(0.0f, size.height)));
    _piecesDirty = true;
}

void NineSliceSprite::setInsets(const Insets& insets) {
    // Kept as given; makeAxis cuts them to the picture whenever the pieces are made.
    _insets = insets;
    _insetsSet = true;
    _piecesDirty = true;
    visualChanged();
}

NineSliceSprite::Insets NineSliceSprite::getInsets() const {
    // Until insets are set they are worked out from the current frame on each call, so they follow
    // a change of frame: a 90 x 60 picture gives 30 at the sides and 20 at top and bottom.
    if (_insetsSet || !_frame) return _insets;
    const Size& picture = _frame->getOriginalSize();
    Insets thirds;
    thirds.left = thirds.right = picture.width / 3;
    thirds.top = thirds.bottom = picture.height / 3;
    return thirds;
}

std::vector<NineSliceSprite::Piece> NineSliceSprite::slice(const SpriteFrame& frame,
                                                           const Insets& insets,
                                                           const Size& target) {
    return slice(frame.getOriginalSize(), frame.getRect(), frame.getOffset(), insets, target);
}

std::vector<NineSliceSprite::Piece> NineSliceSprite::slice(const Size& picture,
                                                           const Rect& frameRect,
                                                           const Vec2& offset, const Insets& insets,
                                                           const Size& target) {
    std::vector<Piece> pieces;
    if (target.width <= 0 || target.height <= 0) return pieces;
    // Both axes measured from the picture's top-left corner, as the atlas stores frames.
    Axis h = makeAxis(picture.width, insets.left, insets.right, target.width);
    Axis v = makeAxis(picture.height, insets.top, insets.bottom, target.height);
    // The insets refer to the untrimmed picture, but the atlas holds only this part of it, so each
    // slice is cut to it.
    const float keptX0 = offset.x, keptX1 = offset.x + frameRect.size.width;
    const float keptY0 = offset.y, keptY1 = offset.y + frameRect.size.height;
    for (int row = 0; row < 3; ++row) {
        float s0, s1, top, bottom;
        if (!keptSlice(v, row, keptY0, keptY1, s0, s1, top, bottom)) continue;
        for (int col = 0; col < 3; ++col) {
            float r0, r1, left, right;
            if (!keptSlice(h, col, keptX0, keptX1, r0, r1, left, right)) continue;
            Piece p;
            // Node coordinates have y up: the picture's top row is drawn highest.
            p.target = Rect(left, target.height - bottom, right - left, bottom - top);
            // From picture to atlas coordinates: with the frame at x = 200 and kept from 4 on, a
            // slice starting at 10 is read from 206.
            p.source = Rect(frameRect.origin.x + (r0 - keptX0), frameRect.origin.y + (s0 - keptY0),
                            r1 - r0, s1 - s0);
            pieces.push_back(p);
        }
    }
    return pieces;
}

void NineSliceSprite::draw(Renderer& renderer, const AffineTransform& nodeToView, uint8_t opacity,
                           const ColorRGB& color) {
    if (!_frame || opacity == 0) return;
    // Setters only mark the pieces, so several changes between two draws cost one slicing.
    if (_piecesDirty) {
        _pieces = slice(*_frame, getInsets(), getContentSize());
        _piecesDirty = false;
    }
    Texture* texture = _frame->getTexture();
    float iw = static_cast<float>(texture->getPixelWidth());
    float ih = static_cast<float>(texture->getPixelHeight());
    for (const Piece& p : _pieces) {
        const Rect& s = p.source;
        renderer.drawQuad(texture, nodeToView, p.target, s.getMinX() / iw, s.getMinY() / ih,
                          s.getMaxX() / iw, s.getMaxY() / ih, color, opacity);
    }
}

void NineSliceSprite::dumpExtraFields(JsonWriter& writer) const {
    if (_missing.empty()) return;
    writer.key("missing");
    writer.value(_missing);
}

std::string NineSliceSprite::describedFrame() const {
    return _frame ? _frame->getName() : std::string();
}

}  // namespace engine
