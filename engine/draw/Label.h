// Text on the screen. Three kinds: a TTF font file (with an optional outline), the system
// font fontconfig picks for the language, and a character map cut from an image of equal
// glyph cells. The text is rendered once per change into the label's own texture; the
// content size follows the text (with a width limit it wraps and grows in height).
#pragma once

#include <string>
#include <vector>

#include "engine/core/ColorRGBA.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/text/CharMap.h"

namespace engine {

class TextRenderer;
class Texture;
struct TextStyle;

class Label : public Node {
  public:
    enum class Kind { TTF, SystemFont, CharMap };
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Center, Bottom };
    // With a fixed height: Clamp keeps the box and cuts what does not fit, ResizeHeight lets
    // the box grow (or shrink) to the text. Without one the box always fits the text.
    enum class Overflow { Clamp, ResizeHeight };

    // fontFile is a resource name ("fonts/font_fzcyt.ttf") or a path. A width in dimensions
    // limits the lines; a height fixes the box (0 lets it grow to fit).
    static Label* fromFontFile(const std::string& text, const std::string& fontFile, float fontSize,
                               const Size& dimensions = Size(), HAlign hAlign = HAlign::Left,
                               VAlign vAlign = VAlign::Top);
    // fontName is kept for the caller; the face is the one the language asks for.
    static Label* fromSystemFont(const std::string& text, const std::string& fontName,
                                 float fontSize, const Size& dimensions = Size(),
                                 HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
    // Glyph cells of itemWidth x itemHeight pixels, left to right then top to bottom, for the
    // characters from startChar on. An image that cannot be read (or holds no whole cell)
    // gives a label that keeps its text but draws nothing, with a log line; never null.
    static Label* fromCharMap(const std::string& imageFile, int itemWidth, int itemHeight,
                              int startChar);

    Kind getKind() const { return _kind; }
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    void setTextColor(const ColorRGBA& color);
    const ColorRGBA& getTextColor() const { return _textColor; }
    // An outline of width pixels around every glyph (TTF and system font); 0 removes it.
    void enableOutline(const ColorRGBA& color, int width);
    int getOutlineSize() const { return _outlineWidth; }

    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return _overflow; }
    void setAlignment(HAlign hAlign);
    void setAlignment(HAlign hAlign, VAlign vAlign);
    HAlign getHorizontalAlignment() const { return _hAlign; }
    VAlign getVerticalAlignment() const { return _vAlign; }
    // Lines always break inside a word that does not fit, and between CJK characters; the
    // switch is kept for callers that ask for it.
    void setBreakAnywhere(bool on) { _breakAnywhere = on; }
    bool isBreakAnywhere() const { return _breakAnywhere; }
    // The face language of system-font labels (and of fallback faces); the device's
    // language until set.
    void setLanguage(const std::string& code);
    const std::string& getLanguage() const { return _language; }
    float getFontSize() const { return _fontSize; }
    const std::string& getFontFile() const { return _fontFile; }
    const std::string& getSystemFontName() const { return _systemFontName; }

    // Lines of the rendered text (0 for an empty text; 1 for a character map).
    int getLineCount() const { return _lineCount; }
    // Renders so far (a test and the benchmark check that unchanged text costs nothing).
    int getRenderCount() const { return _renders; }
    // Pixels per design unit of the picture drawn for the size the label is shown at; 0 while
    // it is drawn from its design-size picture.
    float getShownScale() const { return _shownK; }

    // Makes now what the first draws where the label stands would make, so that the frame
    // that first shows it (a dialog popping in) has nothing to rasterise or upload: the
    // copy of its picture on the window's renderer and, when it is drawn at another size
    // than its design size, the picture for that size, kept until the draws settle on that
    // size exactly as they would without it (what is shown stays the same, frame by frame).
    // Where it stands: as placed under its parents now, the topmost one taken as the scene.
    void prepareDraw();
    // The same for a label that will be drawn with nodeToView (design units to pixels).
    void prepareDraw(const AffineTransform& nodeToView);

    // A label was drawn at a size it has no picture for yet: one more frame makes it. The
    // flag is cleared by asking.
    static bool takeSharperPending();
    void draw(Renderer& renderer, const AffineTransform& nodeToView, uint8_t opacity,
              const ColorRGB& color) override;
    std::string describedText() const override { return _text; }
    void dumpExtraFields(JsonWriter& writer) const override;

    // The renderer every label shares (fonts stay open between labels).
    static TextRenderer& textRenderer();
    // Closes the shared renderer's fonts (at shut-down).
    static void releaseTextRenderer();

  protected:
    Label() = default;
    ~Label() override;
    Rect ownDrawingRect() const override;
    // The text's picture, at whatever size it is shown, stays inside ownDrawingRect().
    bool drawsOnlyInItsRect() const override { return true; }

  private:
    bool initText(Kind kind, const std::string& text, const std::string& font, float fontSize,
                  const Size& dimensions, HAlign hAlign, VAlign vAlign);
    bool initCharMap(const std::string& imageFile, int itemWidth, int itemHeight, int startChar);
    void refresh();
    // Each true when the label's size changed.
    bool renderText();
    bool layoutCharMap();
    // The style of the text's picture at k pixels per design unit, and the widest line it may
    // take (in design units).
    TextStyle styleAt(float k, float& limit);
    // The picture to draw at k pixels per unit: the design-size one, or a sharper or smaller
    // one made for k once the label has been shown at k on two draws running.
    Texture* pictureFor(float k);

    Kind _kind = Kind::SystemFont;
    std::string _text;
    std::string _fontFile;        // as given
    std::string _fontPath;        // resolved; empty for the system font
    std::string _systemFontName;  // as given
    std::string _language;
    float _fontSize = 0;
    ColorRGBA _textColor;
    ColorRGBA _outlineColor{0, 0, 0, 255};
    int _outlineWidth = 0;
    Size _dimensions;
    HAlign _hAlign = HAlign::Left;
    VAlign _vAlign = VAlign::Top;
    bool _breakAnywhere = false;
    Overflow _overflow = Overflow::Clamp;
    bool _ready = false;        // creation done: setters render from now on
    bool _clampLogged = false;  // the too-wide box was reported
    std::string _missing;       // the character-map image that could not be had

    RefPtr<Texture> _texture;
    Size _imageSize;  // the rendered text's pixels
    // The same text rasterised at the pixel size it is shown at, and that size's pixels per
    // design unit (0: none); the size seen on the last draw, waiting to be confirmed.
    RefPtr<Texture> _shownTexture;
    float _shownK = 0;
    float _seenK = 0;
    // A picture made ahead for the size that the coming draws will settle on (prepareDraw).
    RefPtr<Texture> _preparedTexture;
    float _preparedK = 0;
    int _lineCount = 0;
    int _renders = 0;

    CharMap _charMap;
    std::vector<CharMapGlyph> _glyphs;
};

}  // namespace engine
