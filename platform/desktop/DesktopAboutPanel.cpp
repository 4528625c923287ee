// The about page's layout on "bgs/setting_bg.png": the title on the ribbon, the name and the
// version at the top of the paper, the licence list in two columns, an OK button.
#include "platform/desktop/DesktopAboutPanel.h"

#include <algorithm>
#include <new>
#include <string>

#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "kit/ZonButtonUtils.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonSpriteUtils.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTextureManager.h"

#ifndef TESSEL_VERSION
#define TESSEL_VERSION "0"
#endif

using namespace engine;

namespace {

const char* const kBoard = "bgs/setting_bg.png";
const char* const kAtlasFrames = "res/common.plist";
const char* const kAtlasImage = "res/common.png";

const ColorRGBA kWhite(255, 255, 255, 255);
// The title as the settings dialog writes its own on the same board: one look for both.
const ColorRGBA kTitleColor(252, 235, 154, 255);
const ColorRGBA kTitleOutline(138, 44, 19, 255);
constexpr float kTitleSize = 0.1f;           // of the board's width
const ColorRGBA kInk(92, 52, 22, 255);       // dark brown on the cream paper
const ColorRGBA kSoftInk(140, 96, 58, 255);  // the licence names, a step lighter
const ColorRGBA kOkOutline(44, 113, 50, 255);

// Places on the board, as fractions of its size (the ribbon and the paper of the picture).
constexpr float kRibbonY = 0.89f;
constexpr float kPaperLeft = 0.095f, kPaperRight = 0.905f;
constexpr float kNameY = 0.775f, kVersionY = 0.728f, kHeadingY = 0.672f;
constexpr float kListTop = 0.632f, kListBottom = 0.17f;
constexpr float kOkY = 0.1f;

Label* text(const std::string& s, float size, const ColorRGBA& color) {
    return ZonLabelUtils::createLabelWithFontSizeAndColor(s, size, color, "");
}

// Where the board's picture may stretch: the ribbon's tails, the sheet's rounded corners and
// the frame's rim stay as drawn, the ribbon's middle and the sheet stretch.
const NineSliceSprite::Insets kBoardInsets{130, 200, 130, 72};
// The list's size wider than tall, and the width its licences wrap in there.
constexpr float kWideListSize = 26;
constexpr float kWideTermWidth = 330;
// The most a one-line row may step, as a share of the list's size.
constexpr float kWideRowStep = 1.3f;
constexpr float kListGap = 18;

float shownHeight(const Label* label) {
    return label->getContentSize().height * label->getScale();
}
float shownWidth(const Label* label) {
    return label->getContentSize().width * label->getScale();
}

}  // namespace

DesktopAboutPanel* DesktopAboutPanel::create() {
    return createWithLicences(readDesktopLicences());
}

DesktopAboutPanel* DesktopAboutPanel::createWithLicences(
    const std::vector<DesktopLicence>& licences) {
    auto* panel = new (std::nothrow) DesktopAboutPanel();
    if (!panel) return nullptr;
    if (!panel->initPanel(licences)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

DesktopAboutPanel::DesktopAboutPanel() {
    ZonTextureManager* textures = ZonTextureManager::getInstance();
    textures->addTextureByPlistFile(kAtlasFrames, kAtlasImage);
    textures->addTextureByImgFile(kBoard);
}

DesktopAboutPanel::~DesktopAboutPanel() {
    ZonTextureManager* textures = ZonTextureManager::getInstance();
    textures->removeTextureByImgFile(kBoard);
    textures->removeTextureByPlistFile(kAtlasFrames, kAtlasImage);
}

bool DesktopAboutPanel::initPanel(const std::vector<DesktopLicence>& licences) {
    if (!BasePanel::init()) return false;
    _body = static_cast<Sprite*>(setBody(Sprite::create(kBoard)));
    if (!_body) return false;
    _picture = _body->getContentSize();
    const float bw = _picture.width;
    ZonTextManager* texts = ZonTextManager::getInstance();

    _title = ZonLabelUtils::createLabelWithSizeColorAndOutline(
        texts->getStringByName("str_about"), kTitleSize * bw, kTitleColor, 4, kTitleOutline, "");
    // A long word ("Пра гульню") stays on the ribbon.
    const float ribbon = 0.62f * bw,
                titleWidth = _title->getContentSize().width * _title->getScale();
    if (titleWidth > ribbon) _title->setScale(_title->getScale() * ribbon / titleWidth);
    _body->addChild(_title);

    _name = text(texts->getStringByName("str_game_name"), 56, kInk);
    _body->addChild(_name);
    _version = text(texts->getStringByName("str_version") + " " + TESSEL_VERSION, 28, kSoftInk);
    _body->addChild(_version);
    _heading = text(texts->getStringByName("str_about_licences"), 30, kInk);
    _body->addChild(_heading);

    addLicenceList(licences);

    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    _body->addChild(menu);
    SpriteFrame* green = SpriteFrameCache::instance().getFrameNamed("btn_prompt_green.png");
    const float fontSize = green ? 0.32f * green->getOriginalSize().height : 0.0f;
    SpriteMenuItem* ok = ZonButtonUtils::createFlashBtnWithLabel(
        "btn_prompt_green.png", "btn_prompt_light.png", texts->getStringByName("str_ok"), fontSize,
        kWhite, 2, kOkOutline, Vec2(0.5f, 0.42f));
    SpriteMenuItem* close =
        ZonButtonUtils::createFlashBtn("btn_close.png", "btn_close_glow.png", "");
    if (!ok || !close) return false;
    ok->setCallback([this](Ref* sender) { onClose(sender); });
    close->setCallback([this](Ref* sender) { onClose(sender); });
    menu->addItem(ok);
    menu->addItem(close);
    _ok = ok;
    _close = close;
    layoutPanel();
    return true;
}

// The list in two columns, names on the left and licences on the right, each row as tall as
// its taller side. Faces differ in width from language to language, so the rows are
// measured: the names' column is as wide as its widest name, a licence wraps in the rest,
// and the whole list steps down in size until it fits between the top and the bottom.
void DesktopAboutPanel::addLicenceList(const std::vector<DesktopLicence>& licences) {
    const float bw = _picture.width, bh = _picture.height;
    const float left = kPaperLeft * bw + 16, right = kPaperRight * bw - 16;
    const float room = (kListTop - kListBottom) * bh;
    for (float size : {24.0f, 22.0f, 20.0f, 18.0f, 16.0f}) {
        std::vector<Label*> names, terms;
        float nameWidth = 0;
        for (const DesktopLicence& entry : licences) {
            names.push_back(text(entry.name, size, kSoftInk));
            nameWidth = std::max(nameWidth, names.back()->getContentSize().width);
        }
        const float termWidth =
            std::max(0.35f * (right - left), right - left - nameWidth - kListGap);
        float height = 0;
        for (size_t i = 0; i < licences.size(); ++i) {
            Label* term = text(licences[i].licence, size, kInk);
            term->setDimensions(termWidth, 0);
            term->setOverflow(Label::Overflow::ResizeHeight);
            term->setAlignment(Label::HAlign::Right, Label::VAlign::Center);
            terms.push_back(term);
            height += std::max(names[i]->getContentSize().height, term->getContentSize().height) +
                      0.12f * size;
        }
        if (height > room && size > 16.0f) continue;  // the unused labels go with the frame
        for (size_t i = 0; i < licences.size(); ++i) {
            names[i]->setAnchorPoint(Vec2(0, 0.5f));
            _body->addChild(names[i]);
            terms[i]->setAnchorPoint(Vec2(1, 0.5f));
            _body->addChild(terms[i]);
            _list.push_back({names[i], terms[i]});
        }
        _listSize = size;
        _termWidth = termWidth;
        return;
    }
}

bool DesktopAboutPanel::layoutBody(bool wide) {
    if (!_body || !_close) return false;  // still being built
    const float bw = _picture.width, bh = _picture.height;
    if (!wide) {
        _body->clearStretch();
        _body->setContentSize(_picture);
        _title->setPosition(0.5f * bw, kRibbonY * bh);
        _name->setPosition(0.5f * bw, kNameY * bh);
        _version->setPosition(0.5f * bw, kVersionY * bh);
        _heading->setPosition(0.5f * bw, kHeadingY * bh);
        const float left = kPaperLeft * bw + 16, right = kPaperRight * bw - 16;
        float y = kListTop * bh;
        for (const ListRow& row : _list) {
            row.name->setScale(1);
            row.term->setScale(1);
            row.term->setDimensions(_termWidth, 0);
            const float height =
                std::max(row.name->getContentSize().height, row.term->getContentSize().height) +
                0.12f * _listSize;
            const float mid = y - 0.5f * height;
            row.name->setPosition(left, mid);
            row.term->setPosition(right, mid);
            y -= height;
        }
        _ok->setPosition(0.5f * bw, kOkY * bh);
        _close->setPosition(bw - 0.045f * bw, bh - 0.03f * bw);
        return false;
    }

    // Wider than tall: the list at a larger size in two halves side by side, the name and
    // the version over it with the OK button at their side, mirrored right to left.
    const bool rtl = ZonTextManager::isRightToLeft();
    const float k = _listSize > 0 ? kWideListSize / _listSize : 1.0f;
    float nameWidth = 0;
    std::vector<float> heights;
    float total = 0;
    for (const ListRow& row : _list) {
        row.name->setScale(k);
        row.term->setScale(k);
        // A licence that fits on one line is left free, so no rounding of the face at the
        // size shown can wrap it; a longer one wraps in the column.
        row.term->setDimensions(0, 0);
        if (shownWidth(row.term) > kWideTermWidth) row.term->setDimensions(kWideTermWidth / k, 0);
        nameWidth = std::max(nameWidth, shownWidth(row.name));
        // Rows step by the list's size, not by the face's line height: a face chosen for
        // the language (Arabic faces leave room for marks above and below) may be half as
        // tall again, which would shrink the whole dialog on a short screen. A name is one
        // line, so what its line holds beyond the step is taken off its row.
        const float spare = std::max(0.0f, shownHeight(row.name) - kWideRowStep * kWideListSize);
        heights.push_back(std::max(shownHeight(row.name), shownHeight(row.term)) - spare +
                          0.12f * kWideListSize);
        total += heights.back();
    }
    // The first half ends where the two halves come closest to the same height.
    size_t split = 0;
    float first = 0;
    while (split < heights.size() && first + 0.5f * heights[split] < 0.5f * total)
        first += heights[split++];
    const float columnHeight = std::max(first, total - first);
    const float pair = nameWidth + kListGap * k + kWideTermWidth;
    const float margin = kPaperLeft * bw + 16, pairGap = 0.08f * bw;
    const float width = 2 * margin + 2 * pair + pairGap;
    const float listBottom = 0.044f * bh + 20;
    const float listTop = listBottom + columnHeight;
    const float headingY = listTop + 30, versionY = headingY + 45, nameY = versionY + 48;
    // The sheet starts 0.166 of the picture below its top, under the ribbon.
    const float height = nameY + 40 + 0.166f * bh;
    _body->setStretchInsets(kBoardInsets);
    _body->setContentSize(Size(width, height));
    _title->setPosition(0.5f * width, height - (1 - kRibbonY) * bh);
    _close->setPosition(width - 0.045f * bw, height - 0.03f * bw);
    _name->setPosition(0.5f * width, nameY);
    _version->setPosition(0.5f * width, versionY);
    _heading->setPosition(0.5f * width, headingY);
    const float okX = width - margin - 0.5f * _ok->getContentSize().width;
    _ok->setPosition(rtl ? width - okX : okX, 0.5f * (nameY + versionY));
    float y = listTop;
    for (size_t i = 0; i < _list.size(); ++i) {
        if (i == split) y = listTop;
        // Right to left the first half is the right one.
        const bool firstHalf = i < split;
        const float pairLeft = firstHalf != rtl ? margin : margin + pair + pairGap;
        const float mid = y - 0.5f * heights[i];
        _list[i].name->setPosition(pairLeft, mid);
        _list[i].term->setPosition(pairLeft + pair, mid);
        y -= heights[i];
    }
    return true;
}

void DesktopAboutPanel::onClose(Ref*) {
    if (isClosing()) return;
    ZonSoundEngine::getInstance()->playEffect("sound/effect_button.wav");
    removePanel();
}

void DesktopAboutPanel::onKeyBackHandle() {
    onClose(nullptr);
}
