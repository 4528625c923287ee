// A nine-slice sprite: a frame drawn at any preferred size with its corners kept as they
// are, its edges stretched along their length and its centre stretched both ways.
#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

class NineSliceSprite : public Node {
  public:
    // Widths of the kept borders, in the picture's pixels.
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    // One drawn piece: where it goes (node coordinates, y up) and what it shows (pixels of
    // the texture, from its top-left corner).
    struct Piece {
        Rect target;
        Rect source;
    };

    // A missing frame gives an empty nine-slice sprite (logged; it draws nothing, keeps
    // its preferred size and names the frame in the dump), never null.
    static NineSliceSprite* fromFrameName(const std::string& frameName);
    static NineSliceSprite* fromFrameName(const std::string& frameName, const Size& preferredSize);
    static NineSliceSprite* fromFrame(SpriteFrame* frame);
    bool initFromFrame(SpriteFrame* frame);

    void setFrame(SpriteFrame* frame);
    SpriteFrame* getFrame() const { return _frame.get(); }
    // The drawn size; the content size follows it.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;
    // Until set, each border is a third of the picture's width or height.
    void setInsets(const Insets& insets);
    Insets getInsets() const;

    // The pieces for a frame drawn at a size. Borders wider than the size allows shrink in
    // proportion, and the centre vanishes. Parts the atlas trimmed away are left out.
    static std::vector<Piece> slice(const SpriteFrame& frame, const Insets& insets,
                                    const Size& target);
    static std::vector<Piece> slice(const Size& picture, const Rect& frameRect, const Vec2& offset,
                                    const Insets& insets, const Size& target);

    void draw(Renderer& renderer, const AffineTransform& nodeToView, uint8_t opacity,
              const ColorRGB& color) override;
    std::string describedFrame() const override;
    void dumpExtraFields(JsonWriter& writer) const override;
    const std::string& getMissingName() const { return _missing; }

  protected:
    NineSliceSprite() = default;

  private:
    RefPtr<SpriteFrame> _frame;
    std::string _missing;
    Insets _insets;
    bool _insetsSet = false;
    std::vector<Piece> _pieces;
    bool _piecesDirty = true;
};

}  // namespace engine
