// Label: text through the shared text renderer into one texture, or character-map glyphs
// drawn as one quad each.
#include "engine/draw/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/RenderView.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Texture.h"
#include "engine/draw/TextureCache.h"
#include "engine/headless/JsonWriter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Language.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/TextRenderer.h"

namespace engine {

namespace {
TextRenderer* g_textRenderer = nullptr;

SDL_Color toSdl(const ColorRGBA& c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

template <class Init>
Label* make(Label* label, Init init) {
    if (init(label)) {
        label->autorelease();
        return label;
    }
    label->release();
    return nullptr;
}
}  // namespace

TextRenderer& Label::textRenderer() {
    if (!g_textRenderer) g_textRenderer = new TextRenderer();
    return *g_textRenderer;
}

void Label::releaseTextRenderer() {
    delete g_textRenderer;
    g_textRenderer = nullptr;
}

Label* Label::fromFontFile(const std::string& text, const std::string& fontFile, float fontSize,
                           const Size& dimensions, HAlign hAlign, VAlign vAlign) {
    return make(new Label(), [&](Label* l) {
        return l->initText(Kind::TTF, text, fontFile, fontSize, dimensions, hAlign, vAlign);
    });
}

Label* Label::fromSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                             const Size& dimensions, HAlign hAlign, VAlign vAlign) {
    return make(new Label(), [&](Label* l) {
        return l->initText(Kind::SystemFont, text, fontName, fontSize, dimensions, hAlign, vAlign);
    });
}

Label* Label::fromCharMap(const std::string& imageFile, int itemWidth, int itemHeight,
                          int startChar) {
    return make(new Label(), [&](Label* l) {
        return l->initCharMap(imageFile, itemWidth, itemHeight, startChar);
    });
}

Label::~Label() = default;

bool Label::initText(Kind kind, const std::string& text, const std::string& font, float fontSize,
                     const Size& dimensions, HAlign hAlign, VAlign vAlign) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _kind = kind;
    _text = text;
    _fontSize = fontSize > 0 ? fontSize : 1;
    _dimensions = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    _hAlign = hAlign;
    _vAlign = vAlign;
    _language = deviceLanguage();
    if (kind == Kind::TTF) {
        _fontFile = font;
        _fontPath = FileUtils::instance().fullPath(font);
        // A missing font file still shows the text, in the system face.
        if (_fontPath.empty()) log("label: no font file %s, using the system font", font.c_str());
    } else {
        _systemFontName = font;
    }
    _ready = true;
    refresh();
    return true;
}

bool Label::initCharMap(const std::string& imageFile, int itemWidth, int itemHeight,
                        int startChar) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _kind = Kind::CharMap;
    _fontFile = imageFile;
    Texture* texture = TextureCache::instance().addImage(imageFile);
    if (texture) {
        _charMap = CharMap(texture->getPixelWidth(), texture->getPixelHeight(), itemWidth,
                           itemHeight, static_cast<uint32_t>(startChar));
        if (_charMap.valid()) {
            _texture = texture;
        } else {
            log("label: %s has no %d x %d glyph cells", imageFile.c_str(), itemWidth, itemHeight);
        }
    } else {
        log("label: no character map image %s", imageFile.c_str());
    }
    // Without its image the label still keeps its text, for the dump and the game.
    if (!_texture) _missing = imageFile;
    _ready = true;
    refresh();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    refresh();
}

void Label::setTextColor(const ColorRGBA& color) {
    if (color == _textColor) return;
    _textColor = color;
    // A character map is tinted when drawn; its glyphs need no new picture.
    if (_kind == Kind::CharMap) {
        ownDrawingChanged(getDrawnBox());
        return;
    }
    refresh();
}

void Label::enableOutline(const ColorRGBA& color, int width) {
    width = std::max(0, width);
    if (width == _outlineWidth && (width == 0 || color == _outlineColor)) return;
    _outlineColor = color;
    _outlineWidth = width;
    if (_kind != Kind::CharMap) refresh();
}

void Label::setDimensions(float width, float height) {
    Size d(std::max(0.0f, width), std::max(0.0f, height));
    if (d == _dimensions) return;
    _dimensions = d;
    refresh();
}

void Label::setOverflow(Overflow overflow) {
    if (overflow == _overflow) return;
    _overflow = overflow;
    if (_kind != Kind::CharMap) refresh();
}

void Label::setAlignment(HAlign hAlign) {
    setAlignment(hAlign, _vAlign);
}

void Label::setAlignment(HAlign hAlign, VAlign vAlign) {
    if (hAlign == _hAlign && vAlign == _vAlign) return;
    _hAlign = hAlign;
    _vAlign = vAlign;
    refresh();
}

void Label::setLanguage(const std::string& code) {
    if (code == _language) return;
    _language = code;
    if (_kind != Kind::CharMap) refresh();
}

void Label::refresh() {
    if (!_ready) return;
    // A new text shows only inside the label's old and new boxes (the game's clock ticking
    // redraws the clock alone), unless the new size moves children hung on the label.
    const Rect before = getDrawnBox();
    bool resized = _kind == Kind::CharMap ? layoutCharMap() : renderText();
    if (resized && !getChildren().empty()) {
        visualChanged();
    } else {
        ownDrawingChanged(before);
    }
}

Rect Label::ownDrawingRect() const {
    // The text's picture hangs from the box's left edge and may be wider than the box.
    const Size& box = getContentSize();
    return Rect(0, 0, std::max(box.width, _imageSize.width),
                std::max(box.height, _imageSize.height));
}

bool Label::layoutCharMap() {
    _glyphs = _charMap.layout(_text);
    SDL_Point size = _charMap.size(_text);
    _lineCount = _text.empty() ? 0 : 1;
    ++_renders;
    _imageSize = Size(static_cast<float>(size.x), static_cast<float>(size.y));
    return resizeContent(_imageSize);
}

namespace {
// Shown sizes are told apart in steps of 5 %; within 5 % of the design size the design-size
// picture is drawn as it is. A picture is at most four times the design size.
constexpr float kSizeStep = 20;
constexpr float kMinShownK = 0.1f;
constexpr float kMaxShownK = 4;
bool g_sharperPending = false;

float shownScale(const AffineTransform& t) {
    // Pixels per unit along the text's height (a label is never sheared).
    float k = std::sqrt(t.c * t.c + t.d * t.d);
    k = std::round(k * kSizeStep) / kSizeStep;
    return std::clamp(k, kMinShownK, kMaxShownK);
}
}  // namespace

bool Label::takeSharperPending() {
    bool pending = g_sharperPending;
    g_sharperPending = false;
    return pending;
}

TextStyle Label::styleAt(float k, float& limit) {
    TextStyle style;
    style.fontPath = _kind == Kind::TTF ? _fontPath : std::string();
    style.language = _language;
    style.pointSize = _fontSize * k;
    style.color = toSdl(_textColor);
    style.outlineWidth = static_cast<int>(std::lround(_outlineWidth * k));
    style.outlineColor = toSdl(_outlineColor);
    // A box wider than the largest texture (a window of an odd shape makes the visible area
    // enormous) wraps at the widest picture we can make instead.
    float widest =
        static_cast<float>(TextImage::kMaxSide - 2 * std::min(style.outlineWidth, 64)) / k;
    limit = std::min(_dimensions.width, widest);
    style.widthLimit = static_cast<int>(std::lround(limit * k));
    style.align = _hAlign == HAlign::Center  ? TextAlign::Center
                  : _hAlign == HAlign::Right ? TextAlign::Right
                                             : TextAlign::Left;
    return style;
}

bool Label::renderText() {
    // The design-size picture gives the label its size, the same in a window and headless
    // at any scale; a picture for the size it is shown at is made when it is drawn.
    float limit = 0;
    TextStyle style = styleAt(1, limit);
    if (limit < _dimensions.width && !_clampLogged) {
        _clampLogged = true;
        log("label: a width of %.0f is wider than the largest picture; wrapping at %.0f",
            static_cast<double>(_dimensions.width), static_cast<double>(limit));
    }
    TextImage image = textRenderer().render(_text, style);
    ++_renders;
    _lineCount = image.lineCount;
    _texture.reset();
    _shownTexture.reset();
    _shownK = 0;
    _seenK = 0;
    _preparedTexture.reset();
    _preparedK = 0;
    _imageSize = Size();
    if (!image.empty()) {
        _texture = Texture::fromSurface(image.createSurface());
        if (_texture)
            _imageSize = Size(static_cast<float>(image.width), static_cast<float>(image.height));
    }
    float width = _imageSize.width;
    if (_dimensions.width > 0) width = limit + 2.0f * static_cast<float>(_outlineWidth);
    bool fixedHeight = _dimensions.height > 0 && _overflow == Overflow::Clamp;
    float height = fixedHeight ? _dimensions.height : _imageSize.height;
    return resizeContent(Size(width, height));
}

Texture* Label::pictureFor(float k) {
    if (std::fabs(k - 1) < 0.5f / kSizeStep) {
        // Shown at its design size again: the other picture is not needed any more.
        _shownTexture.reset();
        _shownK = 0;
        _seenK = 0;
        return _texture.get();
    }
    if (k == _shownK && _shownTexture) return _shownTexture.get();
    if (k != _seenK) {
        // A size seen once may be a frame of an animation: wait for a second look, and ask
        // for the frame that gives it.
        _seenK = k;
        g_sharperPending = true;
        ownDrawingChanged(getDrawnBox());
        return _shownTexture ? _shownTexture.get() : _texture.get();
    }
    _shownK = k;
    _shownTexture.reset();
    if (_preparedTexture && _preparedK == k) {
        _shownTexture = std::move(_preparedTexture);
        _preparedK = 0;
    } else {
        // A size on the way (a dialog still growing, held for two frames) is made as ever;
        // the picture made ahead waits for the size it was made for.
        float limit = 0;
        TextImage image = textRenderer().render(_text, styleAt(k, limit));
        if (!image.empty()) _shownTexture = Texture::fromSurface(image.createSurface());
    }
    return _shownTexture ? _shownTexture.get() : _texture.get();
}

void Label::prepareDraw() {
    Director* director = Director::getInstance();
    if (!director->getRenderView()) return;
    prepareDraw(director->getRenderView()->designToPixels() * localToWorld());
}

void Label::prepareDraw(const AffineTransform& nodeToView) {
    Director* director = Director::getInstance();
    director->prepareTexture(_texture.get());
    if (_kind == Kind::CharMap || !_texture || _text.empty()) return;
    const float k = shownScale(nodeToView);
    // The design-size picture is drawn as it is, and a size already made needs nothing.
    if (std::fabs(k - 1) < 0.5f / kSizeStep || (k == _shownK && _shownTexture)) return;
    if (k != _preparedK || !_preparedTexture) {
        float limit = 0;
        TextImage image = textRenderer().render(_text, styleAt(k, limit));
        _preparedTexture.reset();
        _preparedK = 0;
        if (image.empty()) return;
        _preparedTexture = Texture::fromSurface(image.createSurface());
        if (!_preparedTexture) return;
        _preparedK = k;
    }
    director->prepareTexture(_preparedTexture.get());
}

void Label::dumpExtraFields(JsonWriter& writer) const {
    if (_kind != Kind::CharMap) {
        // With the box's height over the label's own, the size the text shows at.
        writer.key("fontSize");
        writer.value(static_cast<double>(_fontSize));
        writer.key("height");
        writer.value(static_cast<double>(getContentSize().height));
    }
    if (_missing.empty()) return;
    writer.key("missing");
    writer.value(_missing);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToView, uint8_t opacity,
                 const ColorRGB& color) {
    if (!_texture || opacity == 0 || _text.empty()) return;
    if (_kind == Kind::CharMap) {
        ColorRGB tint(static_cast<uint8_t>(color.r * _textColor.r / 255),
                      static_cast<uint8_t>(color.g * _textColor.g / 255),
                      static_cast<uint8_t>(color.b * _textColor.b / 255));
        auto alpha = static_cast<uint8_t>(opacity * _textColor.a / 255);
        float iw = static_cast<float>(_texture->getPixelWidth());
        float ih = static_cast<float>(_texture->getPixelHeight());
        for (const CharMapGlyph& g : _glyphs) {
            if (!g.shown) continue;
            const SDL_Rect& s = g.source;
            renderer.drawQuad(
                _texture.get(), nodeToView,
                Rect(static_cast<float>(g.x), 0, static_cast<float>(s.w), static_cast<float>(s.h)),
                s.x / iw, s.y / ih, (s.x + s.w) / iw, (s.y + s.h) / ih, tint, alpha);
        }
        return;
    }
    // The picture inside the box: vertically by the alignment, cut to a fixed height.
    const float boxH = getContentSize().height;
    const float imgW = _imageSize.width, imgH = _imageSize.height;
    float y = boxH - imgH;
    if (_vAlign == VAlign::Center) y = (boxH - imgH) / 2;
    if (_vAlign == VAlign::Bottom) y = 0;
    float bottom = std::max(y, 0.0f), top = std::min(y + imgH, boxH);
    if (top <= bottom) return;
    float vTop = (y + imgH - top) / imgH, vBottom = (y + imgH - bottom) / imgH;
    renderer.drawQuad(pictureFor(shownScale(nodeToView)), nodeToView,
                      Rect(0, bottom, imgW, top - bottom), 0, vTop, 1, vBottom, color, opacity);
}

}  // namespace engine
