// The help dialog: its layout on "bgs/help_bg.png", the paged pictures and the arrows.
#include "panels/HelpPanel.h"

#include <cstdio>
#include <new>

#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "kit/ZonButtonUtils.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonSpriteUtils.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTextureManager.h"
#include "match/data/GameData.h"

using namespace engine;

namespace {
const char* const kAtlasFrames = "res/help.plist";
const char* const kAtlasImage = "res/help.png";
const char* const kBodyImage = "bgs/help_bg.png";
const char* const kTapSound = "sound/effect_button.wav";
constexpr int kPageCount = 3;
const ColorRGBA kTitleColor(253, 238, 162, 255);
const ColorRGBA kTitleOutline(138, 44, 19, 255);
const ColorRGBA kTipsColor(107, 66, 43, 255);

// Some of the layout's products are taken in double precision, as the artwork was placed.
float wide(double fraction, float size) {
    return static_cast<float>(fraction * static_cast<double>(size));
}
}  // namespace

HelpPanel* HelpPanel::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) HelpPanel());
}

HelpPanel::HelpPanel() {
    ZonTextureManager::getInstance()->addTextureByPlistFile(kAtlasFrames, kAtlasImage);
    ZonTextureManager::getInstance()->addTextureByImgFile(kBodyImage);
}

HelpPanel::~HelpPanel() {
    ZonTextureManager::getInstance()->removeTextureByPlistFile(kAtlasFrames, kAtlasImage);
    ZonTextureManager::getInstance()->removeTextureByImgFile(kBodyImage);
}

bool HelpPanel::init() {
    if (!BasePanel::init()) return false;
    Sprite* body = setBody(Sprite::create(kBodyImage));
    if (!body) return false;
    const float bw = body->getContentSize().width, bh = body->getContentSize().height;

    ZonTextManager* texts = ZonTextManager::getInstance();
    Label* title = ZonLabelUtils::createLabelWithSizeColorAndOutline(
        texts->getStringByName("title_help"), 60, kTitleColor, 4, kTitleOutline, "");
    title->setPosition(0.5f * bw, wide(0.86, bh));
    body->addChild(title, 2);

    _tipsLabel = ZonLabelUtils::createLabelWithFontSizeAndColor(
        texts->getStringByName("help_tips_0"), 30, kTipsColor, "");
    _tipsLabel->setDimensions(wide(0.8, bw), 0);
    _tipsLabel->setBreakAnywhere(true);
    _tipsLabel->setOverflow(Label::Overflow::ResizeHeight);
    _tipsLabel->setAnchorPoint(Vec2(0, 1));
    _tipsLabel->setPosition(wide(0.1, bw), wide(0.74, bh));
    body->addChild(_tipsLabel);

    const Size page(wide(0.8, bw), wide(0.6, bh));
    _pageView = PageView::create();
    _pageView->setContentSize(page);
    _pageView->setAnchorPoint(Vec2(0, 0));
    _pageView->setPosition(0.5f * bw - 0.5f * page.width, wide(0.02, bh));
    body->addChild(_pageView);
    _pageView->setDirection(PageView::Direction::Horizontal);
    _pageView->setCallback(
        [this](Ref* sender, PageView::EventType type) { onPageChanged(sender, type); });
    for (int i = 0; i < kPageCount; ++i) {
        Node* holder = Node::create();
        holder->setContentSize(page);
        _pageView->addPage(holder);
        char frame[50];
        std::snprintf(frame, sizeof frame, "help_%d.png", i);
        Sprite* picture = ZonSpriteUtils::createFrameSprite(frame);
        picture->setPosition(0.5f * page.width, wide(0.53, page.height));
        holder->addChild(picture);
    }

    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    body->addChild(menu, 2);
    SpriteMenuItem* close =
        ZonButtonUtils::createFlashBtn("btn_close.png", "btn_close_glow.png", "");
    SpriteMenuItem* left =
        ZonButtonUtils::createIconBtn("arrow_left_nor.png", "arrow_left_dow.png", "");
    SpriteMenuItem* right =
        ZonButtonUtils::createIconBtn("arrow_right_nor.png", "arrow_right_dow.png", "");
    if (!close || !left || !right) return false;
    close->setCallback([this](Ref* sender) { onClose(sender); });
    close->setPosition(0.98f * bw, wide(0.85, bh));
    left->setCallback([this](Ref* sender) { onLeft(sender); });
    left->setPosition(-0.01f * bw, 0.4f * bh);
    right->setCallback([this](Ref* sender) { onRight(sender); });
    right->setPosition(1.01f * bw, 0.4f * bh);
    menu->addItem(close);
    menu->addItem(left);
    menu->addItem(right);

    _pageView->setCurrentPage(0);
    return true;
}

void HelpPanel::onPageChanged(Ref*, PageView::EventType) {
    char key[50];
    std::snprintf(key, sizeof key, "help_tips_%ld", _pageView->getCurrentPage());
    _tipsLabel->setString(ZonTextManager::getInstance()->getStringByName(key));
}

void HelpPanel::onLeft(Ref*) {
    ZonSoundEngine::getInstance()->playEffect(kTapSound);
    const long page = _pageView->getCurrentPage();
    if (page >= 1) _pageView->scrollToPage(page - 1);
}

void HelpPanel::onRight(Ref*) {
    ZonSoundEngine::getInstance()->playEffect(kTapSound);
    const long page = _pageView->getCurrentPage();
    if (page + 1 < static_cast<long>(_pageView->getPageCount())) _pageView->scrollToPage(page + 1);
}

void HelpPanel::onClose(Ref*) {
    if (isClosing()) return;
    ZonSoundEngine::getInstance()->playEffect(kTapSound);
    GameData* data = GameData::getInstance();
    if (!data->getIsGuided()) {
        data->setIsGuided(true);
        data->saveData();
    }
    removePanel();
}

void HelpPanel::onKeyBackHandle() {
    onClose(nullptr);
}
