// The main menu's layout and what its buttons do.
#include "shell/MenuLayer.h"

#include <algorithm>
#include <new>

#include "engine/draw/Sprite.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ToggleMenuItem.h"
#include "kit/PlatformHandler.h"
#include "kit/ZonButtonUtils.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonSceneRouter.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonSpriteUtils.h"
#include "kit/ZonTextManager.h"
#include "match/data/GameData.h"
#include "panels/ConfirmPanel.h"
#include "panels/HelpPanel.h"
#include "panels/SettingPanel.h"

using namespace engine;

namespace {
// Builds the main menu's nodes once and places them separately, so the same placement code serves
// the first showing and later size changes. Button callbacks lead to member handlers, which play
// the tap sound and then open a panel, call the platform side or change scene. The two mode
// handlers record the game type in GameData before anything else, because the scene change carries
// no argument. A saved game of that type leads to the continue dialog; otherwise one player goes
// to the settings and two players go straight to the game.
const char* const kTapSound = "sound/effect_button.wav";
const ColorRGBA kModeTextColor(119, 11, 27, 255);
const ColorRGBA kModeOutline(244, 240, 176, 255);
const ColorRGBA kWhite(255, 255, 255, 255);
const ColorRGBA kBottomOutline(225, 188, 130, 255);

void tap() {
    ZonSoundEngine::getInstance()->playEffect(kTapSound);
}

// Shared by a fresh one-player start and by the dialog's renew choice. When no panel can be made,
// the menu simply stays as it is.
void showSettings() {
    if (SettingPanel* panel = SettingPanel::create()) panel->showPanel();
}
}  // namespace

MenuLayer* MenuLayer::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) MenuLayer());
}

MenuLayer::MenuLayer() {
    _isKeyBackEnabled = true;
}

// The order of creation matters: layout() runs last and uses the nodes made here, of which it
// checks only the background for null.
bool MenuLayer::init() {
    if (!BaseLayer::init()) return false;
    _background = Sprite::create("bgs/common_bg.png");
    if (_background) addChild(_background);
    _top = ZonSpriteUtils::createFrameSprite("menu_top.png");
    // Anchored at the middle of its top edge, so layout() can hang it from the view's upper border
    // by giving it y = h, whatever the image's height.
    _top->setAnchorPoint(Vec2(0.5f, 1.0f));
    addChild(_top);
    _title = ZonSpriteUtils::createFrameSprite(ZonTextManager::getLocalImg("menu_title.png"));
    addChild(_title);

    ZonTextManager* texts = ZonTextManager::getInstance();
    auto modeButton = [&](const char* key, const char* name, void (MenuLayer::*handler)(Ref*)) {
        SpriteMenuItem* item = ZonButtonUtils::createFlashBtnWithLabel(
            "menu_btn.png", "menu_btn_glow.png", texts->getStringByName(key), 60, kModeTextColor, 4,
            kModeOutline, Vec2(0.5f, 0.5f));
        item->setName(name);
        // The callback outlives init(), so it copies this and the handler pointer; the enclosing
        // lambda may capture by reference because it is only called inside init().
        item->setCallback([this, handler](Ref* sender) { (this->*handler)(sender); });
        return item;
    };
    Menu* modes =
        Menu::create(modeButton("model_single", "menu single", &MenuLayer::onStart),
                     modeButton("model_double", "menu double", &MenuLayer::onDoublePlayer));
    modes->arrangeInColumn(1);
    addChild(modes, 2);
    _modes = modes;

    // Starts empty because the number of items depends on the platform checks below; the order of
    // adding is the order in the menu.
    Menu* bottom = Menu::create();
    addChild(bottom);
    _bottom = bottom;
    // Index 0 is the sound-on face and index 1 the sound-off face. onSound() relies on this order,
    // so swapping the two items would invert the setting.
    ToggleMenuItem* sound =
        ToggleMenuItem::create(createBottomBtn("sound_on_fill.png", "str_sound_on"),
                               createBottomBtn("sound_off_fill.png", "str_sound_off"),
                               [this](Ref* sender) { onSound(sender); });
    sound->setName("menu sound");
    // Brings the toggle in line with the stored state; without it a muted game would open with the
    // sound-on face.
    if (!ZonSoundEngine::getInstance()->isSoundEnable()) sound->setSelectedIndex(1);
    bottom->addItem(sound);
    auto bottomButton = [&](const char* icon, const char* key, const char* name,
                            void (MenuLayer::*handler)(Ref*)) {
        MenuItem* item = createBottomBtn(icon, key);
        item->setName(name);
        item->setCallback([this, handler](Ref* sender) { (this->*handler)(sender); });
        bottom->addItem(item);
    };
    bottomButton("icon_help_fill.png", "str_help", "menu help", &MenuLayer::onHelp);
    if (PlatformHandler::isShowRateBtn())
        bottomButton("icon_rate_fill.png", "str_comment", "menu rate", &MenuLayer::onRate);
    if (PlatformHandler::isShowAboutBtn())
        bottomButton("icon_info_fill.png", "str_about", "menu about", &MenuLayer::onAbout);
    if (PlatformHandler::isShowMoreGameBtn())
        bottomButton("icon_more_fill.png", "more_games", "menu more", &MenuLayer::onMore);
    // Must follow the last bottomButton() call, since layout() spaces the row over the items it
    // holds by then.
    layout(Director::getInstance()->getVisibleSize());
    return true;
}

void MenuLayer::onViewResized(const Size& visible) {
    BaseLayer::onViewResized(visible);
    layout(visible);
}

// Sets every position and scale from the given size alone, never from earlier values, so it can
// run again after each resize.
void MenuLayer::layout(const Size& visible) {
    const float w = visible.width, h = visible.height;
    const bool wide = Director::getInstance()->isLandscape();
    if (_background) {
        const Size size = _background->getContentSize();
        // The larger ratio covers the whole view and lets the other dimension overflow. A 720 x
        // 1280 image in a 1280 x 720 view has ratios 1.78 and 0.56; 1.78 fills the width and the
        // height grows to about 2276. The size check avoids dividing by zero.
        if (size.width > 0 && size.height > 0)
            _background->setScale(std::max(w / size.width, h / size.height));
        _background->setPosition(0.5f * w, 0.5f * h);
    }
    // The bunting hangs across the whole width.
    const float topW = _top->getContentSize().width;
    // Stretches only horizontally. The 1.0 branch also undoes an earlier stretch when the view
    // turns back to portrait.
    _top->setScaleX(wide && topW > 0 ? w / topW : 1.0f);
    _top->setPosition(0.5f * w, h);
    if (!wide) {
        _title->setPosition(0.5f * w, 0.8f * h);
        _modes->setPosition(0.5f * w, 0.42f * h);
        _bottom->setPosition(0.5f * w, 0.08f * h);
        _bottom->arrangeInRow(0.1f * w);
        return;
    }
    // Wider than tall: the title on the left, the buttons and the bottom row on the right,
    // the row spaced as on the phone.
    _title->setPosition(0.27f * w, 0.55f * h);
    _modes->setPosition(0.73f * w, 0.58f * h);
    _bottom->setPosition(0.73f * w, 0.13f * h);
    // Spacing from the view's own width would spread the row too far here: with a portrait width
    // of 720 the gap is 72, while a 1280 wide view would give 128.
    _bottom->arrangeInRow(0.1f * Director::getInstance()->getPortraitDesignSize().width);
}

MenuItem* MenuLayer::createBottomBtn(std::string icon, std::string textKey) {
    const std::string text = ZonTextManager::getInstance()->getStringByName(textKey);
    SpriteMenuItem* item = ZonButtonUtils::createFlashBtnWithLabel(
        icon, "bottom_btn_light.png", text, 26, kWhite, 0, kBottomOutline, Vec2(0.5f, -0.25f));
    Sprite* disc = ZonSpriteUtils::createFrameSprite("bottom_btn_green.png");
    const Size size = item->getContentSize();
    disc->setPosition(0.5f * size.width, 0.5f * size.height);
    // The negative order places the disc behind the icon.
    item->addChild(disc, -1);
    return item;
}

// Expects the caller to have set the game type already, as the continue branch opens the game
// without naming one.
void MenuLayer::askContinue(int gameType) {
    ConfirmPanel* panel = ConfirmPanel::create("str_continue", "str_renew");
    if (!panel) return;
    panel->setMessage(ZonTextManager::getInstance()->getStringByName("str_continue_game"));
    // Continue: the game screen replays the saved game.
    panel->setConfirmCallback([] { ZonSceneRouter::openGameScene(); });
    panel->setCancelCallback([gameType] {
        // Has to come before the scene opens: both answers call the same openGameScene(), so the
        // stored data is all that tells a renewed game from a continued one.
        GameData::getInstance()->setLevelData("", gameType);
        if (gameType == 0) {
            showSettings();
        } else {
            ZonSceneRouter::openGameScene();
        }
    });
    panel->showPanel();
}

void MenuLayer::onStart(Ref*) {
    tap();
    GameData* data = GameData::getInstance();
    data->setGameType(0);
    if (data->isExistUnfinishedGame(0)) {
        askContinue(0);
    } else {
        // The settings panel starts the game.
        showSettings();
    }
}

void MenuLayer::onDoublePlayer(Ref*) {
    tap();
    GameData* data = GameData::getInstance();
    data->setGameType(1);
    if (data->isExistUnfinishedGame(1)) {
        askContinue(1);
    } else {
        ZonSceneRouter::openGameScene();
    }
}

void MenuLayer::onSound(Ref* sender) {
    // Before the switch: heard when turning sound off, not when turning it on.
    tap();
    auto* toggle = dynamic_cast<ToggleMenuItem*>(sender);
    if (!toggle) return;
    // Reads the index as the new state: 0, the sound-on face, enables sound and 1 disables it.
    ZonSoundEngine::getInstance()->setSoundEnable(toggle->getSelectedIndex() == 0);
}

void MenuLayer::onHelp(Ref*) {
    tap();
    if (HelpPanel* panel = HelpPanel::create()) panel->showPanel();
}

void MenuLayer::onRate(Ref*) {
    tap();
    PlatformHandler::rateGame();
}

void MenuLayer::onAbout(Ref*) {
    tap();
    PlatformHandler::showAbout();
}

void MenuLayer::onMore(Ref*) {
    tap();
    PlatformHandler::showMoreGame();
}

void MenuLayer::onLayerKeyBack() {
    BaseLayer::onLayerKeyBack();
    PlatformHandler::showExitView();
    log("=========>>>>>>>> on layer key back");
}
