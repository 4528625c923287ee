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
// Each number below this needs both a picture "help_N.png" and a text "help_tips_N", so adding a
// page means adding both.
constexpr int kPageCount = 3;
const ColorRGBA kTitleColor(253, 238, 162, 255);
const ColorRGBA kTitleOutline(138, 44, 19, 255);
const ColorRGBA kTipsColor(107, 66, 43, 255);

// Where the body's picture may stretch: the ribbon's tails, the sheet's rounded corners and
// the frame's rim stay as drawn, the ribbon's middle and the sheet stretch.
const NineSliceSprite::Insets kBodyInsets{135, 230, 135, 72};

// Some of the layout's products are taken in double precision, as the artwork was placed.
float wide(double fraction, float size) {
    // The product is rounded to float once, at the end. Written as 0.8f * size, the fraction would
    // be rounded first and the result could differ in its last digit.
    return static_cast<float>(fraction * static_cast<double>(size));
}
}  // namespace

HelpPanel* HelpPanel::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) HelpPanel());
}

HelpPanel::HelpPanel() {
    // Loaded in the constructor because init already looks up the atlas frames and the body
    // picture.
    ZonTextureManager::getInstance()->addTextureByPlistFile(kAtlasFrames, kAtlasImage);
    ZonTextureManager::getInstance()->addTextureByImgFile(kBodyImage);
}

HelpPanel::~HelpPanel() {
    // Undoes the constructor's two loads with the same paths, also when init fails; a load added
    // there needs its removal here.
    ZonTextureManager::getInstance()->removeTextureByPlistFile(kAtlasFrames, kAtlasImage);
    ZonTextureManager::getInstance()->removeTextureByImgFile(kBodyImage);
}

bool HelpPanel::init() {
    if (!BasePanel::init()) return false;
    // setBody already runs a layout, which reaches layoutBody while _body is still null; the check
    // at its top turns that call away.
    _body = static_cast<Sprite*>(setBody(Sprite::create(kBodyImage)));
    if (!_body) return false;
    // The picture's own size is kept because layoutBody later changes the body's content size;
    // every fraction in the layout is measured from this one.
    _picture = _body->getContentSize();
    const float bw = _picture.width, bh = _picture.height;

    ZonTextManager* texts = ZonTextManager::getInstance();
    _title = ZonLabelUtils::createLabelWithSizeColorAndOutline(
        texts->getStringByName("title_help"), 60, kTitleColor, 4, kTitleOutline, "");
    // Order 2, shared with the menu below, keeps the title and the buttons over the tips and the
    // pages.
    _body->addChild(_title, 2);

    _tipsLabel = ZonLabelUtils::createLabelWithFontSizeAndColor(
        texts->getStringByName("help_tips_0"), 30, kTipsColor, "");
    _tipsLabel->setDimensions(wide(0.8, bw), 0);
    _tipsLabel->setBreakAnywhere(true);
    _tipsLabel->setOverflow(Label::Overflow::ResizeHeight);
    // Anchored at its top left corner, so a longer text grows downwards and its first line stays
    // in place.
    _tipsLabel->setAnchorPoint(Vec2(0, 1));
    _body->addChild(_tipsLabel);

    const Size page(wide(0.8, bw), wide(0.6, bh));
    _pageView = PageView::create();
    _pageView->setContentSize(page);
    _pageView->setAnchorPoint(Vec2(0, 0));
    _body->addChild(_pageView);
    _pageView->setDirection(PageView::Direction::Horizontal);
    _pageView->setCallback(
        [this](Ref* sender, PageView::EventType type) { onPageChanged(sender, type); });
    // Each picture sits in a holder of the page's size, so layoutBody can resize the page and move
    // the picture inside it separately.
    for (int i = 0; i < kPageCount; ++i) {
        Node* holder = Node::create();
        holder->setContentSize(page);
        _pageView->addPage(holder);
        char frame[50];
        std::snprintf(frame, sizeof frame, "help_%d.png", i);
        Sprite* picture = ZonSpriteUtils::createFrameSprite(frame);
        holder->addChild(picture);
        // The two lists run in step: layoutBody uses one index for both, so a page must be added
        // to both.
        _pages.push_back(holder);
        _pagePictures.push_back(picture);
    }

    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    _body->addChild(menu, 2);
    SpriteMenuItem* close =
        ZonButtonUtils::createFlashBtn("btn_close.png", "btn_close_glow.png", "");
    SpriteMenuItem* left =
        ZonButtonUtils::createIconBtn("arrow_left_nor.png", "arrow_left_dow.png", "");
    SpriteMenuItem* right =
        ZonButtonUtils::createIconBtn("arrow_right_nor.png", "arrow_right_dow.png", "");
    if (!close || !left || !right) return false;
    close->setCallback([this](Ref* sender) { onClose(sender); });
    left->setCallback([this](Ref* sender) { onLeft(sender); });
    right->setCallback([this](Ref* sender) { onRight(sender); });
    menu->addItem(close);
    menu->addItem(left);
    menu->addItem(right);
    // These are set last because layoutBody takes a non-null _right as the sign that everything it
    // places exists. Whatever it comes to use must be created before this point.
    _close = close;
    _left = left;
    _right = right;

    _pageView->setCurrentPage(0);
    // The layout made by setBody stopped early, so this is the first one that places the title,
    // text, pages and buttons.
    layoutPanel();
    return true;
}

// Runs again on each resize, so both branches set the same properties; one set in only one branch
// would keep its old value after the screen turns. The returned value tells layoutPanel whether
// the dialog may be scaled above its design size.
bool HelpPanel::layoutBody(bool wideScreen) {
    if (!_body || !_right) return false;  // still being built
    const float bw = _picture.width, bh = _picture.height;
    if (!wideScreen) {
        // Drops the insets the wide layout may have set, so the body shows its picture unstretched
        // at its own size.
        _body->clearStretch();
        _body->setContentSize(_picture);
        _title->setPosition(0.5f * bw, wide(0.86, bh));
        _tipsLabel->setDimensions(wide(0.8, bw), 0);
        _tipsLabel->setPosition(wide(0.1, bw), wide(0.74, bh));
        const Size page(wide(0.8, bw), wide(0.6, bh));
        _pageView->setContentSize(page);
        _pageView->setPosition(0.5f * bw - 0.5f * page.width, wide(0.02, bh));
        for (size_t i = 0; i < _pages.size(); ++i) {
            _pages[i]->setContentSize(page);
            _pagePictures[i]->setPosition(0.5f * page.width, wide(0.53, page.height));
        }
        _close->setPosition(0.98f * bw, wide(0.85, bh));
        _left->setPosition(-0.01f * bw, 0.4f * bh);
        _right->setPosition(1.01f * bw, 0.4f * bh);
        return false;
    }
    // Wider than tall: the pages on the left of the sheet, just taller than their pictures,
    // the page's text beside them from their top; the arrows on the body's edges halfway up
    // the pictures.
    const float margin = 0.09f * bw, gap = 0.06f * bw;
    const Size page(wide(0.8, bw), 0.54f * bh);
    const Vec2 pageAt(margin, 0.048f * bh);
    const float tipsWidth = 0.75f * bw;
    // The parts add up to 1.79 of the picture's width: 0.09 + 0.8 + 0.06 + 0.75 + 0.09. A picture
    // 600 wide gives a body 1074 wide.
    const float width = margin + page.width + gap + tipsWidth + margin;
    // The sheet starts 0.196 of the picture below its top, under the ribbon.
    const float height = pageAt.y + page.height + 0.01f * bh + 0.196f * bh;
    _body->setStretchInsets(kBodyInsets);
    _body->setContentSize(Size(width, height));
    // Measured down from the top edge, because the body is now lower than its picture (0.794 of
    // its height). The offset of 0.14 matches the 0.86 of the upright layout.
    _title->setPosition(0.5f * width, height - 0.14f * bh);
    _close->setPosition(width - 0.02f * bw, height - 0.15f * bh);
    _pageView->setContentSize(page);
    _pageView->setPosition(pageAt);
    for (size_t i = 0; i < _pages.size(); ++i) {
        _pages[i]->setContentSize(page);
        _pagePictures[i]->setPosition(0.5f * page.width, 0.5f * page.height);
    }
    _tipsLabel->setDimensions(tipsWidth, 0);
    // The text's top left corner goes here, 0.02 of the picture's height below the top of the
    // pages.
    _tipsLabel->setPosition(margin + page.width + gap, pageAt.y + page.height - 0.02f * bh);
    const float middle = pageAt.y + 0.5f * page.height;
    _left->setPosition(-0.01f * bw, middle);
    _right->setPosition(width + 0.01f * bw, middle);
    return true;
}

// The arguments are ignored and the page is read from the view itself, so repeated events for one
// page just set the same text. Page 2 looks up "help_tips_2".
void HelpPanel::onPageChanged(Ref*, PageView::EventType) {
    char key[50];
    std::snprintf(key, sizeof key, "help_tips_%ld", _pageView->getCurrentPage());
    _tipsLabel->setString(ZonTextManager::getInstance()->getStringByName(key));
}

void HelpPanel::onLeft(Ref*) {
    ZonSoundEngine::getInstance()->playEffect(kTapSound);
    const long page = _pageView->getCurrentPage();
    // On the first page the tap only plays its sound.
    if (page >= 1) _pageView->scrollToPage(page - 1);
}

void HelpPanel::onRight(Ref*) {
    ZonSoundEngine::getInstance()->playEffect(kTapSound);
    const long page = _pageView->getCurrentPage();
    // With three pages, page 1 moves on since 2 < 3, while page 2 stays because 3 < 3 fails. The
    // count is cast so that both sides are signed.
    if (page + 1 < static_cast<long>(_pageView->getPageCount())) _pageView->scrollToPage(page + 1);
}

void HelpPanel::onClose(Ref*) {
    // Ignores taps made while the body shrinks, before any sound plays.
    if (isClosing()) return;
    ZonSoundEngine::getInstance()->playEffect(kTapSound);
    GameData* data = GameData::getInstance();
    // The first close marks the player as guided and saves it; later closes find the flag set and
    // write nothing. It is saved before the animation starts, so it doesn't depend on the panel
    // finishing its close.
    if (!data->getIsGuided()) {
        data->setIsGuided(true);
        data->saveData();
    }
    removePanel();
}

// Goes through onClose rather than the base, so leaving with the back key also marks the player as
// guided.
void HelpPanel::onKeyBackHandle() {
    onClose(nullptr);
}
