// A picture on the screen: an image file or a frame of a loaded atlas, changeable by name.
#pragma once

#include <string>

#include "engine/draw/NineSliceSprite.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

class Sprite : public Node {
  public:
    // An empty sprite (draws nothing until it gets a frame).
    static Sprite* create();
    // From an image file (resource name). When it cannot be loaded: a log line and an empty
    // sprite (nothing drawn, zero size) whose dump names the missing file; never null.
    static Sprite* create(const std::string& imageFile);
    // From a frame of a loaded atlas; a missing frame is handled as a missing file above.
    static Sprite* fromFrameName(const std::string& frameName);
    static Sprite* fromFrame(SpriteFrame* frame);
    static Sprite* fromTexture(Texture* texture);

    bool init() override;
    bool initFromFile(const std::string& imageFile);
    bool initFromFrameName(const std::string& frameName);
    bool initFromFrame(SpriteFrame* frame);

    // Shows another frame; the content size becomes the frame's untrimmed size.
    // False (and no change) when no frame has that name.
    bool setFrame(const std::string& frameName);
    void setFrame(SpriteFrame* frame);
    SpriteFrame* getFrame() const { return _frame; }
    Texture* getTexture() const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    // Drawn over its content size as a nine-slice picture (borders kept, edges and centre
    // stretched), so one picture can frame a body of another shape. Without it, and while the
    // content size is the picture's own, the picture is drawn once at its own size.
    void setStretchInsets(const NineSliceSprite::Insets& insets);
    void clearStretch();

    void draw(Renderer& renderer, const AffineTransform& nodeToView, uint8_t opacity,
              const ColorRGB& color) override;
    std::string describedFrame() const override;
    std::string describedImage() const override { return _imageFile; }
    void dumpExtraFields(JsonWriter& writer) const override;
    // The file or frame asked for but not found, for placeholders; else empty.
    const std::string& getMissingName() const { return _missing; }

  protected:
    Sprite() = default;
    ~Sprite() override;
    Rect ownDrawingRect() const override;
    bool drawsOnlyInItsRect() const override { return true; }

  private:
    SpriteFrame* _frame = nullptr;
    static Sprite* placeholder(const std::string& missing);

    std::string _imageFile;
    std::string _missing;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _stretched = false;
    NineSliceSprite::Insets _stretchInsets;
};

}  // namespace engine
