// Gallery label page: one row per label kind, captions in small grey type.
#include "app/gallery/GalleryLabelsPage.h"

#include <cstdio>

#include "app/gallery/GalleryWidgetArt.h"
#include "engine/draw/Label.h"
#include "engine/draw/Texture.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/ColorLayer.h"

using namespace engine;

namespace {

// Lays out sample labels from top to bottom: one line per language, an outlined title, wrapped
// blocks and a running clock. initWithSize builds it all in fractions of the given size, with the
// caption helper naming most of the sections. The clock depends on a digit image; when that is
// there, a scheduled tick advances the second counter and rewrites the text.
const char* const kBoldFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

// The game's Latin face when the cooked resources are there, else the Debian file it is
// cooked from.
std::string outlineFont() {
    const char* cooked = "fonts/arial.ttf";
    // An empty full path means the file was not found, and the system file is used instead.
    return FileUtils::instance().fullPath(cooked).empty() ? kBoldFont : cooked;
}

Label* caption(Node* page, const std::string& text, float x, float y) {
    Label* label = Label::fromSystemFont(text, "", 22);
    label->setTextColor(ColorRGBA(150, 160, 180, 255));
    // Anchoring at the left middle lets captions of any length start at the same margin.
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(x, y);
    page->addChild(label);
    return label;
}

}  // namespace

GalleryLabelsPage* GalleryLabelsPage::create(const Size& size) {
    auto* page = new GalleryLabelsPage();
    if (page->initWithSize(size)) {
        page->autorelease();
        return page;
    }
    page->release();
    return nullptr;
}

bool GalleryLabelsPage::initWithSize(const Size& size) {
    if (!Node::init()) return false;
    setContentSize(size);
    const float w = size.width, h = size.height;
    const float left = 0.06f * w;

    // System font: fontconfig picks each language's face.
    caption(this, "System font, face chosen per language", left, 0.895f * h);
    struct Line {
        const char* language;
        const char* text;
        ColorRGBA color;
    };
    const Line lines[] = {
        {"zh", "五子棋：黑白轮流落子，五子连珠者胜", ColorRGBA(255, 224, 0, 255)},
        {"en", "Five in a row wins the game", ColorRGBA(255, 255, 255, 255)},
        {"ru", "Пять камней в ряд — победа", ColorRGBA(160, 220, 255, 255)},
        {"ar", "خمسة أحجار في صف واحد تفوز", ColorRGBA(255, 170, 140, 255)},
    };
    // The four lines are centred at 0.855, 0.805, 0.755 and 0.705 h, which leaves room for the
    // next caption at 0.63 h.
    float y = 0.855f * h;
    for (const Line& line : lines) {
        Label* label = Label::fromSystemFont(line.text, "", 38);
        label->setLanguage(line.language);
        label->setTextColor(line.color);
        // Arabic reads from the right: it sits against the right margin.
        bool rtl = std::string(line.language) == "ar";
        // The anchor has to change together with the position: with its right edge as the anchor,
        // the line grows leftwards from the margin and stays on the page whatever its width.
        label->setAnchorPoint(Vec2(rtl ? 1.0f : 0.0f, 0.5f));
        label->setPosition(rtl ? w - left : left, y);
        label->setName(std::string("system ") + line.language);
        addChild(label);
        y -= 0.05f * h;
    }

    // TTF with an outline, the way titles are drawn.
    caption(this, "TTF label, outline 4", left, 0.63f * h);
    Label* title = Label::fromFontFile("Tessel", outlineFont(), 84);
    title->setTextColor(ColorRGBA(252, 235, 154, 255));
    title->enableOutline(ColorRGBA(138, 44, 19, 255), 4);
    title->setPosition(0.5f * w, 0.57f * h);
    title->setName("ttf outline");
    addChild(title);

    // A width limit: the lines wrap and the box grows downwards from its top.
    caption(this, "Width limit 0.8 w, centred; grows in height", left, 0.505f * h);
    // The height of 10 is provisional. The frame is added before the text so that it lies behind
    // it, and takes its real size once the text has been wrapped.
    auto* frame = ColorLayer::create(ColorRGBA(50, 58, 74, 255), 0.8f * w, 10);
    frame->setAnchorPoint(Vec2(0.5f, 1));
    addChild(frame);
    // A height of 0 sets no limit, so only the width of 0.8 w constrains the text.
    Label* wrapped = Label::fromSystemFont(
        "Swipe the pages or tap the arrows. Overlong words such as "
        "Pneumonoultramicroscopicsilicovolcanoconiosis break inside.",
        "", 30, Size(0.8f * w, 0), Label::HAlign::Center);
    wrapped->setAnchorPoint(Vec2(0.5f, 1));
    wrapped->setPosition(0.5f * w, 0.48f * h);
    wrapped->setName("wrapped");
    addChild(wrapped);
    // Frame and label share the same top-centre anchor, so copying size and position makes them
    // coincide however many lines the text takes.
    frame->setContentSize(wrapped->getContentSize());
    frame->setPosition(wrapped->getPosition());

    Label* cjk = Label::fromSystemFont("中文没有空格，也能在任意两个字之间换行，让文字不超出宽度。",
                                       "", 30, Size(0.6f * w, 0), Label::HAlign::Left);
    cjk->setLanguage("zh");
    cjk->setAnchorPoint(Vec2(0, 1));
    cjk->setPosition(left, 0.34f * h);
    cjk->setName("wrapped cjk");
    addChild(cjk);
    // This block reaches from 0.69 w to 0.94 w, while the Chinese one beside it ends at 0.66 w at
    // most, so the two can share a top edge.
    Label* right = Label::fromSystemFont("Right\naligned\nlines", "", 28, Size(0.25f * w, 0),
                                         Label::HAlign::Right);
    right->setAnchorPoint(Vec2(1, 1));
    right->setPosition(w - left, 0.34f * h);
    addChild(right);

    // Character map: the clock of the game screen, ticking on the game's clock.
    caption(this, "Character map: 11 cells, \"0\" to \":\"", left, 0.17f * h);
    std::string digits = GalleryWidgetArt::clockDigits();
    // An empty path skips the image lookup, and without an image the page simply has no clock.
    if (Texture* image = digits.empty() ? nullptr : TextureCache::instance().addImage(digits)) {
        // The cells are equally wide and start at '0'. The colon directly follows '9' in ASCII, so
        // the eleventh cell serves as the separator without any special mapping.
        _clock =
            Label::fromCharMap(digits, image->getPixelWidth() / 11, image->getPixelHeight(), '0');
    }
    if (_clock) {
        _clock->setString("00:00");
        _clock->setScale(2);
        _clock->setPosition(0.5f * w, 0.1f * h);
        _clock->setName("clock");
        addChild(_clock);
        // The tick is scheduled only when the clock exists, which is why tick can use _clock
        // without checking it.
        schedule([this](float dt) { tick(dt); }, 1.0f, "gallery:clock");
    }
    return true;
}

// Counts calls and ignores the elapsed time passed in. After 754 ticks the clock reads 12:34, and
// at 6000 the minutes wrap and it shows 00:00 again, so the text keeps to five characters.
void GalleryLabelsPage::tick(float) {
    ++_seconds;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (_seconds / 60) % 100, _seconds % 60);
    _clock->setString(text);
}
