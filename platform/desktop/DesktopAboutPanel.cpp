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

// The list in two columns, names on the left and licences on the right, each row as tall as
// its taller side. Faces differ in width from language to language, so the rows are
// measured: the names' column is as wide as its widest name, a licence wraps in the rest,
// and the whole list steps down in size until it fits between top and bottom.
void addLicenceList(Node* body, const std::vector<DesktopLicence>& licences, float left,
                    float right, float top, float bottom) {
    const float room = top - bottom;
    const float gap = 18;
    for (float size : {24.0f, 22.0f, 20.0f, 18.0f, 16.0f}) {
        std::vector<Label*> names, terms;
        float nameWidth = 0;
        for (const DesktopLicence& entry : licences) {
            names.push_back(text(entry.name, size, kSoftInk));
            nameWidth = std::max(nameWidth, names.back()->getContentSize().width);
        }
        const float termWidth = std::max(0.35f * (right - left), right - left - nameWidth - gap);
        float height = 0;
        std::vector<float> rows;
        for (size_t i = 0; i < licences.size(); ++i) {
            Label* term = text(licences[i].licence, size, kInk);
            term->setDimensions(termWidth, 0);
            term->setOverflow(Label::Overflow::ResizeHeight);
            term->setAlignment(Label::HAlign::Right, Label::VAlign::Center);
            terms.push_back(term);
            rows.push_back(
                std::max(names[i]->getContentSize().height, term->getContentSize().height) +
                0.12f * size);
            height += rows.back();
        }
        if (height > room && size > 16.0f) continue;  // the unused labels go with the frame
        float y = top;
        for (size_t i = 0; i < licences.size(); ++i) {
            const float mid = y - 0.5f * rows[i];
            names[i]->setAnchorPoint(Vec2(0, 0.5f));
            names[i]->setPosition(left, mid);
            body->addChild(names[i]);
            terms[i]->setAnchorPoint(Vec2(1, 0.5f));
            terms[i]->setPosition(right, mid);
            body->addChild(terms[i]);
            y -= rows[i];
        }
        return;
    }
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
    Sprite* body = setBody(Sprite::create(kBoard));
    if (!body) return false;
    const float bw = body->getContentSize().width, bh = body->getContentSize().height;
    ZonTextManager* texts = ZonTextManager::getInstance();

    Label* title = ZonLabelUtils::createLabelWithSizeColorAndOutline(
        texts->getStringByName("str_about"), kTitleSize * bw, kTitleColor, 4, kTitleOutline, "");
    // A long word ("Пра гульню") stays on the ribbon.
    const float ribbon = 0.62f * bw, titleWidth = title->getContentSize().width * title->getScale();
    if (titleWidth > ribbon) title->setScale(title->getScale() * ribbon / titleWidth);
    title->setPosition(0.5f * bw, kRibbonY * bh);
    body->addChild(title);

    Label* name = text(texts->getStringByName("str_game_name"), 56, kInk);
    name->setPosition(0.5f * bw, kNameY * bh);
    body->addChild(name);
    Label* version =
        text(texts->getStringByName("str_version") + " " + TESSEL_VERSION, 28, kSoftInk);
    version->setPosition(0.5f * bw, kVersionY * bh);
    body->addChild(version);
    Label* heading = text(texts->getStringByName("str_about_licences"), 30, kInk);
    heading->setPosition(0.5f * bw, kHeadingY * bh);
    body->addChild(heading);

    addLicenceList(body, licences, kPaperLeft * bw + 16, kPaperRight * bw - 16, kListTop * bh,
                   kListBottom * bh);

    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    body->addChild(menu);
    SpriteFrame* green = SpriteFrameCache::instance().getFrameNamed("btn_prompt_green.png");
    const float fontSize = green ? 0.32f * green->getOriginalSize().height : 0.0f;
    SpriteMenuItem* ok = ZonButtonUtils::createFlashBtnWithLabel(
        "btn_prompt_green.png", "btn_prompt_light.png", texts->getStringByName("str_ok"), fontSize,
        kWhite, 2, kOkOutline, Vec2(0.5f, 0.42f));
    SpriteMenuItem* close =
        ZonButtonUtils::createFlashBtn("btn_close.png", "btn_close_glow.png", "");
    if (!ok || !close) return false;
    ok->setPosition(0.5f * bw, kOkY * bh);
    ok->setCallback([this](Ref* sender) { onClose(sender); });
    close->setPosition(bw - 0.045f * bw, bh - 0.03f * bw);
    close->setCallback([this](Ref* sender) { onClose(sender); });
    menu->addItem(ok);
    menu->addItem(close);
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
