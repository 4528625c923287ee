// The game screen's layout, its 0.1 s loop that keeps clock, turn light, buttons and waiting
// strip in line with the board, its buttons, the undo points and their advertisement, and
// the stored game when the player leaves.
#include "match/GameLayer.h"

#include <algorithm>
#include <new>

#include "engine/draw/Texture.h"
#include "engine/draw/TextureCache.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/widgets/FocusRing.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ToggleMenuItem.h"
#include "kit/PlatformHandler.h"
#include "kit/ZonAdManager.h"
#include "kit/ZonButtonUtils.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonSceneRouter.h"
#include "kit/ZonSettings.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonSpriteUtils.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTools.h"
#include "match/BoardCoordinates.h"
#include "match/data/GameData.h"
#include "panels/ConfirmPanel.h"
#include "rules/MoveNotation.h"

using engine::Label;
using engine::Menu;
using engine::Size;
using engine::Sprite;
using engine::SpriteMenuItem;
using engine::Vec2;

namespace {
// Green stands for at least one undo point in hand. At 0 points the amber one takes over, together
// with the text "AD".
const engine::ColorRGB kBadgeGreen(24, 210, 104);
const engine::ColorRGB kBadgeAmber(254, 183, 55);
// While the undo button is greyed out its badge is too, as the button's own disabled art.
const engine::ColorRGB kBadgeGrey(150, 150, 150);
const engine::ColorRGBA kPlayerNameColor{255, 224, 0, 255};
const engine::ColorRGBA kWhite{255, 255, 255, 255};
const char* const kButtonSound = "sound/effect_button.wav";

void playEffect(const char* name) {
    ZonSoundEngine::getInstance()->playEffect(name);
}

std::string text(const char* key) {
    return ZonTextManager::getInstance()->getStringByName(key);
}
}  // namespace

GameLayer* GameLayer::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) GameLayer());
}

GameLayer::GameLayer() {
    _isKeyBackEnabled = true;
}

// Builds the nodes once and leaves nearly all placing to layout, which runs last because it uses
// the bar, board, menus, panels and light without checking for null.
bool GameLayer::init() {
    if (!BaseLayer::init()) return false;
    const Size win = engine::Director::getInstance()->getVisibleSize();

    _background = Sprite::create("bgs/common_bg.png");
    addChild(_background);

    _topBar = ZonSpriteUtils::createFrameSprite("game_top_bar.png");
    // Anchored by the middle of its upper edge, so the bar hangs down from the point (W / 2, H)
    // that layout gives it.
    _topBar->setAnchorPoint(Vec2(0.5f, 1.0f));
    addChild(_topBar);

    _clockIcon = ZonSpriteUtils::createFrameSprite("icon_clock.png");
    _topBar->addChild(_clockIcon);
    // Eleven glyphs side by side: "0" to "9" and ":".
    const char* const digits = "nums/green_time_num.png";
    // The strip is divided into eleven equal cells: 220 pixels of width give glyphs 20 wide. Both
    // sizes stay 0 when the texture cannot be had.
    int glyphW = 0, glyphH = 0;
    if (engine::Texture* t = engine::TextureCache::instance().addImage(digits)) {
        glyphW = t->getPixelWidth() / 11;
        glyphH = t->getPixelHeight();
    }
    // '0' names the first glyph. The colon follows '9' in ASCII, so the eleven pictures match
    // eleven consecutive characters.
    _clock = Label::fromCharMap(digits, glyphW, glyphH, '0');
    _clock->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size icon = _clockIcon->getContentSize();
    _clock->setPosition(0.6f * icon.width, 0.34f * icon.height);
    _clock->setString("00:00");
    _clock->setName("clock");
    _clockIcon->addChild(_clock);

    // Asked once here; a later layout for another size goes on using this answer.
    _banner = PlatformHandler::isShowBanner();
    _board = GameBoard::create();
    if (!_board) return false;
    addChild(_board);
    // Hidden unless the player has switched the coordinates on with the C key, which writes this
    // same setting.
    _board->getCoordinates()->setVisible(ZonSettings::store().getBool(kCoordinatesKey, false));

    _backBtn = createTopBtn("btn_back.png");
    _backBtn->setCallback([this](engine::Ref* sender) { onBack(sender); });
    _backBtn->setName("back button");
    _soundToggle = engine::ToggleMenuItem::create(createTopBtn("btn_sound_on.png"),
                                                  createTopBtn("btn_sound_off.png"),
                                                  [this](engine::Ref* sender) { onSound(sender); });
    _soundToggle->setName("sound toggle");
    // The toggle starts on picture 0, sound on. With sound off it must be moved to 1, as onSound
    // takes index 0 to mean on.
    if (!ZonSoundEngine::getInstance()->isSoundEnable()) _soundToggle->setSelectedIndex(1);
    _topMenu = Menu::create(_backBtn, _soundToggle);
    _topBar->addChild(_topMenu, 2);

    _blackPanel = createPlayerPanel(0);
    _blackPanel->setName("black panel");
    _whitePanel = createPlayerPanel(1);
    _whitePanel->setName("white panel");

    _turnLight = ZonSpriteUtils::createFrameSprite("player_light.png");
    _turnLight->setName("turn light");
    addChild(_turnLight);

    // The 0 is a provisional height: layout moves the menu afterwards, but needs it to exist
    // first.
    initBottomButtons(0);
    layout(win);
    // The strip is made inside layout, by placeWaitingPanel. gameLoop uses it unchecked on its
    // ticks, so a screen without one must not come into being.
    return _waitingPanel != nullptr;
}

void GameLayer::onViewResized(const Size& visible) {
    BaseLayer::onViewResized(visible);
    layout(visible);
}

// Runs at the end of init and again after a resize, perhaps in mid-game, so it sets positions and
// scales outright and takes the panels' and light's places from the remembered _shown values.
void GameLayer::layout(const Size& win) {
    const float W = win.width, H = win.height;
    const bool wide = engine::Director::getInstance()->isLandscape();

    const Size bg = _background->getContentSize();
    // The larger ratio makes the picture cover the view: 1000 x 2000 in a view of 1200 x 1800
    // gives 1.2 and 0.9, and 1.2 leaves no bare edge, only some overhang above and below.
    if (bg.width > 0 && bg.height > 0) _background->setScale(std::max(W / bg.width, H / bg.height));
    _background->setPosition(W / 2, H / 2);

    // The bar spans the width; what sits on it keeps its own proportions.
    const float bw = _topBar->getContentSize().width, bh = _topBar->getContentSize().height;
    const float stretch = wide && bw > 0 ? W / bw : 1.0f;
    _topBar->setScaleX(stretch);
    _topBar->setPosition(W / 2, H);
    // The menu is a child of the bar and would be widened with it. With a stretch of 1.5 its own
    // 1/1.5 cancels that, so the buttons keep their shape.
    _topMenu->setScaleX(1 / stretch);
    _topMenu->setPosition(0, 0.5f * bh);
    // In the menu's units, which are the screen's measured from the bar's left end.
    _backBtn->setPosition(0.15f * bw, 0);
    // In the wide layout the toggle stands as far from the right edge as the back button does from
    // the left.
    _soundToggle->setPosition(wide ? W - 0.15f * bw : 0.85f * bw, 0);
    _clockIcon->setScaleX(1 / stretch);

    const Size boardSize = _board->getContentSize();
    const float boardH = boardSize.height;
    if (!wide) {
        // The phone's layout.
        const float boardY = _banner ? 0.536f * H : 0.5f * H;
        // Set outright, because a wide layout before this one may have left the board at another
        // scale.
        _board->setScale(1);
        _board->setPosition(W / 2, boardY);
        _clockIcon->setPosition(0.5f * bw, 0.6f * bh);
        // Halfway between the lower edge of the bar and the top of the board.
        const float panelY = ((H - 0.9f * bh) + (boardY + 0.5f * boardH)) / 2;
        // Slot 0 belongs to player 0 and slot 1 to player 1. The turn light uses the same two
        // places as the panels.
        _slots[0] = Vec2(W * 0.25f, panelY);
        _slots[1] = Vec2(W * 0.75f, panelY);
        // With a banner the row's centre is a tenth of the board's height below the board. Without
        // one it is midway between the board's lower edge and the screen's: a board 1000 high at
        // 960 gives (960 - 500) / 2 = 230.
        _bottomMenu->setPosition(W / 2,
                                 _banner ? boardY - 0.6f * boardH : (boardY - 0.5f * boardH) / 2);
        _bottomMenu->arrangeInRow(0.01f * W);
        placeWaitingPanel(W, 0.2f * boardH, Vec2(W / 2, boardY));
    } else {
        // Wider than tall: the board fills the height under the bar on the left, and the
        // players, the turn light and the buttons stand in a column beside it.
        const float margin = 0.025f * H;
        const float barBottom = H - 0.9f * bh;
        const float lightW = _turnLight->getContentSize().width;
        const float lightH = _turnLight->getContentSize().height;
        // Height is fitted first, then reduced if the width is the tighter limit: three margins
        // and the turn light must fit beside the board. With barBottom 910, margin 25, a board of
        // 1000 x 1000, W 1600 and a light 300 wide, the two limits are 0.86 and 1.225, so 0.86
        // holds.
        float scale = boardH > 0 ? (barBottom - 2 * margin) / boardH : 1.0f;
        if (boardSize.width > 0)
            scale = std::min(scale, (W - 3 * margin - lightW) / boardSize.width);
        // The drawn height serves as the width too: the sums below take the board's picture to be
        // square.
        const float side = boardH * scale;
        // Capped at 1.6 lights so that a very wide view does not pull the column away from the
        // board. In the example above 665 is free but 480 is used, and left = (1600 - 1365) / 2 =
        // 117.5 centres the pair.
        const float column = std::min(W - side - 3 * margin, 1.6f * lightW);
        const float left = (W - (side + margin + column)) / 2;
        const float boardX = left + side / 2, boardY = barBottom / 2;
        const float columnX = left + side + margin + column / 2;
        _board->setScale(scale);
        _board->setPosition(boardX, boardY);
        // The clock's x is multiplied by the bar's stretch when drawn, so it is divided here
        // first: column 900 at stretch 1.5 gives 600, which lands back on 900.
        _clockIcon->setPosition(columnX / stretch, 0.6f * bh);
        const float gap = 0.15f * lightH;
        const float top = barBottom - margin - 0.5f * lightH;
        _slots[0] = Vec2(columnX, top);
        _slots[1] = Vec2(columnX, top - lightH - gap);
        const float below = _slots[1].y - 0.5f * lightH;
        _bottomMenu->arrangeInColumn(gap);
        // Centred between the lower edge of the second slot and the bottom margin.
        _bottomMenu->setPosition(columnX, (below + margin) / 2);
        placeWaitingPanel(side, 0.2f * side, Vec2(boardX, boardY));
    }
    // Where the panels and the light stand for the game as it is now.
    const bool blackFirst = _shownFirstColor != 1;
    // Panels are placed by colour but the light by player index, so the first colour decides which
    // panel gets slot 0. A remembered colour other than 1 counts as black first.
    _blackPanel->setPosition(_slots[blackFirst ? 0 : 1]);
    _whitePanel->setPosition(_slots[blackFirst ? 1 : 0]);
    _turnLight->setPosition(_slots[_shownPlayer == 0 ? 0 : 1]);
}

// On failure to make a strip _waitingPanel is left null, which is what init tests at its end.
void GameLayer::placeWaitingPanel(float width, float height, const Vec2& at) {
    // The strip is made for its size; another size is another strip, shown as the old one.
    if (!_waitingPanel || _waitingPanel->getContentSize() != Size(width, height)) {
        // Read before the old strip is removed, as it may not outlive the removal. A resize during
        // the AI's turn thus keeps the strip up, while the very first strip starts hidden.
        const bool shown = _waitingPanel && _waitingPanel->isVisible();
        if (_waitingPanel) _waitingPanel->removeFromParent();
        _waitingPanel = WaitingPanel::createWithSize(width, height);
        if (!_waitingPanel) return;
        _waitingPanel->setName("waiting panel");
        addChild(_waitingPanel, 2);
        _waitingPanel->setVisible(shown);
    }
    _waitingPanel->setPosition(at);
}

Sprite* GameLayer::createPlayerPanel(int color) {
    Sprite* panel = ZonSpriteUtils::createFrameSprite("game_player_bg.png");
    addChild(panel);
    const Size size = panel->getContentSize();
    Label* name = ZonLabelUtils::createLabelWithFontSizeAndColor(
        text(color == 0 ? "str_player_black" : "str_player_white"), 42, kPlayerNameColor, "");
    // Anchored on its right edge, so a longer name grows leftwards, towards the stone, and not out
    // of the panel.
    name->setAnchorPoint(Vec2(1.0f, 0.5f));
    name->setPosition(0.9f * size.width, 0.5f * size.height);
    panel->addChild(name);
    Sprite* stone =
        ZonSpriteUtils::createFrameSprite(color == 0 ? "black_player.png" : "white_player.png");
    stone->setPosition(0.22f * size.width, 0.5f * size.height);
    panel->addChild(stone);
    return panel;
}

SpriteMenuItem* GameLayer::createTopBtn(const std::string& frame) {
    SpriteMenuItem* button = ZonButtonUtils::createFlashBtn(frame, "btn_blue_light.png", "");
    Sprite* plate = ZonSpriteUtils::createFrameSprite("btn_blue.png");
    const Size size = button->getContentSize();
    plate->setPosition(size.width / 2, size.height / 2);
    // The negative order puts the plate behind the button's own picture.
    button->addChild(plate, -1);
    return button;
}

namespace {

// Keeps a caption between left and right (its parent's coordinates): a long one (Russian
// "Отменить", Italian "Ricomincia") is moved off the icon and, when it still does not fit,
// scaled down, rather than running over the icon and the button's rounded end.
void fitCaption(Label* label, float left, float right) {
    const float room = right - left;
    const float width = label->getContentSize().width;
    // An empty caption would mean a division by zero below, and a negative room a negative scale.
    if (room <= 0 || width <= 0) return;
    // Never enlarges: a width of 125 in a room of 100 gives 0.8, a width of 80 stays at 1.
    const float scale = std::min(1.0f, room / width);
    label->setScale(scale);
    const float half = 0.5f * width * scale;
    // Scaling has to come first: it keeps the lower bound from passing the upper one, as
    // std::clamp requires. Between 100 and 300, a caption 160 wide centred at 150 has its lower
    // bound at 180 and moves there.
    const float x = std::clamp(label->getPosition().x, left + half, right - half);
    label->setPosition(x, label->getPosition().y);
}

}  // namespace

SpriteMenuItem* GameLayer::createIconBtnWithLabel(const std::string& icon,
                                                  const std::string& labelKey,
                                                  const std::string& normal,
                                                  const std::string& selected,
                                                  const std::string& disabled, bool underBadge) {
    Sprite* normalImage = ZonSpriteUtils::createFrameSprite(normal);
    const Size size = normalImage->getContentSize();
    const float w = size.width, h = size.height;
    // Pressed is the normal frame with the glow laid on it, not a frame of its own.
    Sprite* pressedImage = ZonSpriteUtils::createFrameSprite(normal);
    Sprite* glow = ZonSpriteUtils::createFrameSprite(selected);
    glow->setPosition(w / 2, h / 2);
    pressedImage->addChild(glow);
    Sprite* disabledImage = ZonSpriteUtils::createFrameSprite(disabled);
    const std::string caption = ZonTextManager::getInstance()->getStringByName(labelKey);
    // The three states need an icon and a caption each, since a node can have only one parent.
    for (Sprite* image : {normalImage, pressedImage, disabledImage}) {
        Sprite* picture = ZonSpriteUtils::createFrameSprite(icon);
        const float ih = picture->getContentSize().height;
        // Brings the icon to half the button's height whatever its art measures: 80 high on a
        // button of 100 gives 0.625.
        if (ih > 0) picture->setScale(h / 2 / ih);
        picture->setPosition(0.28f * w, 0.5f * h);
        image->addChild(picture);
        Label* label =
            ZonLabelUtils::createLabelWithFontSizeAndColor(caption, 0.3f * h, kWhite, "");
        // This is the wished-for centre; fitCaption starts from it, so it must be set before that
        // call.
        label->setPosition(0.64f * w, 0.5f * h);
        // The badge is a disc half the button's height on its top right corner: at the
        // caption's height its lower arc reaches 0.45 h in from the right edge, so a long
        // word would run under it.
        const float right = underBadge ? w - 0.45f * h - 0.01f * w : 0.93f * w;
        // The left limit is the icon's right edge plus a small gap. The bounding box is used
        // because the icon has just been scaled, which its content size does not show.
        fitCaption(label, 0.28f * w + 0.5f * picture->getBoundingBox().size.width + 0.03f * w,
                   right);
        image->addChild(label);
    }
    return SpriteMenuItem::create(normalImage, pressedImage, disabledImage);
}

void GameLayer::initBottomButtons(float y) {
    Menu* menu = Menu::create();
    _bottomMenu = menu;
    addChild(menu);
    // One row per button; slot is the member that receives the finished item, and its address also
    // tells the undo button apart, whose caption must leave room for the badge.
    struct Button {
        const char* icon;
        const char* key;
        const char* name;
        void (GameLayer::*action)(engine::Ref*);
        SpriteMenuItem** slot;
    };
    const Button buttons[] = {
        {"icon_reset.png", "str_restart", "restart button", &GameLayer::onRestart, &_restartBtn},
        {"icon_hints.png", "str_lose", "lose button", &GameLayer::onLose, &_loseBtn},
        {"icon_undo.png", "str_undo", "undo button", &GameLayer::onUndo, &_undoBtn},
    };
    for (const Button& b : buttons) {
        SpriteMenuItem* item =
            createIconBtnWithLabel(b.icon, b.key, "btn_game_op.png", "btn_game_op_light.png",
                                   "btn_game_op_dis.png", b.slot == &_undoBtn);
        // Copied so that the callback holds its own value: the table it comes from is gone once
        // this method returns.
        auto action = b.action;
        item->setCallback([this, action](engine::Ref* sender) { (this->*action)(sender); });
        item->setName(b.name);
        menu->addItem(item);
        *b.slot = item;
    }

    // The undo points on the undo button's top right corner.
    const Size restart = _restartBtn->getContentSize();
    _undoBadge = ZonSpriteUtils::createFrameSprite("dot.png");
    const float dotH = _undoBadge->getContentSize().height;
    // Half the button's height is the size that createIconBtnWithLabel reserves under the badge.
    // Changing one calls for changing the other.
    if (dotH > 0) _undoBadge->setScale(restart.height / 2 / dotH);
    _undoBadge->setColor(kBadgeGreen);
    // The tint is the badge's own; its number stays white.
    _undoBadge->setShareColor(false);
    // The badge's top right corner is laid on the button's. The restart button's size can stand in
    // for the undo button's, as both are built from the same frame.
    _undoBadge->setAnchorPoint(Vec2(1.0f, 1.0f));
    _undoBadge->setPosition(restart.width, restart.height);
    _undoBadge->setName("undo badge");
    _undoBtn->addChild(_undoBadge, 5);
    // The label lives in the badge's units and shrinks with it: on a button 100 high with a dot of
    // 80, the font of 70 is drawn at 70 x 0.625, about 44.
    _badgeLabel =
        ZonLabelUtils::createLabelWithFontSizeAndColor("AD", 0.7f * restart.height, kWhite, "");
    const Size badge = _undoBadge->getContentSize();
    _badgeLabel->setPosition(badge.width / 2, badge.height / 2);
    _badgeLabel->setName("badge label");
    _undoBadge->addChild(_badgeLabel);

    const float W = engine::Director::getInstance()->getVisibleSize().width;
    menu->setPosition(W / 2, y);
    menu->arrangeInRow(0.01f * W);
}

// ---- Stage ----

void GameLayer::onEnter() {
    // The two data listeners and the tick set up here are taken down again in onExit, in the
    // opposite order. The key listener is registered with this node and is not touched there.
    BaseLayer::onEnter();
    GameData::getInstance()->addAListener(this);
    ZonAdManager::getInstance()->addAListener(this);
    schedule(&GameLayer::gameLoop, 0.1f);
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyPressed = [this](engine::KeyCode code, engine::Event* event) {
        // A key reported as handled goes no further; one that returns false is left for other
        // listeners.
        if (onKeyPressedHandle(code, event->getKeyModifiers())) event->stopPropagation();
    };
    engine::Director::getInstance()->getEventDispatcher()->addListener(keys, this);
}

// The order of the tests matters: Ctrl+C and Ctrl+Q come before the front-layer test and so work
// under a dialog, the rest do not. Modifiers are compared as a whole, which keeps Ctrl+C and plain
// C apart.
bool GameLayer::onKeyPressedHandle(engine::KeyCode code, int modifiers) {
    using engine::KeyCode;
    using engine::letterKey;
    if (code == letterKey('c') && modifiers == engine::kModCtrl) {
        // Also under the result dialog: the game just finished is the one worth keeping.
        if (_board) {
            std::string moves;
            MoveNotation::formatMoves(MoveNotation::movesOf(_board->getGame()), moves);
            engine::Application::setClipboardText(moves);
        }
        return true;
    }
    if (code == letterKey('q') && modifiers == engine::kModCtrl) {
        storeGame();
        return false;  // the application quits after this
    }
    // The other keys are the screen's, so a dialog in front keeps them, as it keeps taps.
    if (!engine::FocusRing::isInFrontLayer(this)) return false;
    auto press = [](SpriteMenuItem* button) {
        // Exactly a tap: nothing while the button or its menu is disabled or hidden.
        if (button && button->isFocusable()) button->onFocusActivate();
    };
    if (code == letterKey('z') && modifiers == engine::kModCtrl) {
        press(_undoBtn);
        return true;
    }
    if (code == letterKey('n') && modifiers == engine::kModCtrl) {
        press(_restartBtn);
        return true;
    }
    if (code == letterKey('c') && modifiers == engine::kModNone && _board) {
        bool show = !_board->getCoordinates()->isVisible();
        _board->getCoordinates()->setVisible(show);
        // Stored at once, so the next game screen's init finds the choice.
        ZonSettings::store().setBool(kCoordinatesKey, show);
        return true;
    }
    return false;
}

void GameLayer::onExit() {
    unschedule(&GameLayer::gameLoop);
    ZonAdManager::getInstance()->removeAListener(this);
    GameData::getInstance()->removeAListener(this);
    BaseLayer::onExit();
}

// ---- The loop ----

void GameLayer::gameLoop(float dt) {
    if (!_board) return;
    _board->boardLoop(dt);
    if (_board->getGameState() == GameState::Playing) {
        // The fraction is cut off, so 12.9 shows as 12 and the label's text changes once a second
        // and not on every tick.
        setGameTime(static_cast<int>(_board->getGameTime()));
        setCurPlayer(_board->getCurrentPlayerIndex());
        setFirstPlayerColor(_board->getFirstPlayerChessColor());
        // Must follow setCurPlayer. That call has already set the group to this same value and may
        // then have disabled undo alone; being unchanged, this call returns early and leaves undo
        // as it is.
        setOpBtnEnable(!_board->isAITurn());
        bool waiting = _board->isAITurn();
        if (_waitingPanel->isVisible() != waiting) _waitingPanel->setVisible(waiting);
    } else {
        if (_waitingPanel->isVisible()) _waitingPanel->setVisible(false);
        // Outside play, the five's show and the result included, the three buttons stay off.
        setOpBtnEnable(false);
    }
}

void GameLayer::setGameTime(int seconds) {
    if (seconds == _shownTime) return;
    _shownTime = seconds;
    _clock->setString(ZonTools::zonTimeToStr(seconds));
}

void GameLayer::setCurPlayer(int index) {
    // Also what keeps the change-of-player sound to one per change.
    if (index == _shownPlayer) return;
    _shownPlayer = index;
    _turnLight->setPosition(_slots[index == 0 ? 0 : 1]);
    setOpBtnEnable(!_board->isAITurn());
    // Narrows what the line above may have just enabled: undo additionally needs moves to take
    // back. Between two people the group stays enabled, so this is the line that updates undo from
    // turn to turn.
    if (!_board->isAITurn()) _undoBtn->setEnabled(_board->isCanUndo());
    // Needed even after setOpBtnEnable, which either returned early or drew the badge before undo
    // got its final state.
    refreshBadge();
    playEffect("sound/change_player.wav");
}

// A colour other than 0 or 1 moves nothing and is not remembered, so the next valid one still
// takes effect.
void GameLayer::setFirstPlayerColor(int color) {
    if (color == _shownFirstColor) return;
    if (color == 0) {
        _blackPanel->setPosition(_slots[0]);
        _whitePanel->setPosition(_slots[1]);
    } else if (color == 1) {
        _blackPanel->setPosition(_slots[1]);
        _whitePanel->setPosition(_slots[0]);
    } else {
        return;
    }
    _shownFirstColor = color;
}

void GameLayer::setOpBtnEnable(bool enable) {
    // _buttonsEnabled records the last value given to the group, not the state of each button:
    // undo may be off while it is true.
    if (enable == _buttonsEnabled) return;
    _buttonsEnabled = enable;
    _restartBtn->setEnabled(enable);
    _loseBtn->setEnabled(enable);
    _undoBtn->setEnabled(enable);
    refreshBadge();
}

void GameLayer::refreshBadge() {
    if (!_undoBadge) return;
    int points = GameData::getInstance()->getUndoPoint();
    // The button's state outranks the points for the colour but not for the text: 0 points on a
    // disabled button is a grey "AD", 3 points on an enabled one a green "3".
    if (!_undoBtn->isEnabled()) {
        _undoBadge->setColor(kBadgeGrey);
    } else {
        _undoBadge->setColor(points < 1 ? kBadgeAmber : kBadgeGreen);
    }
    _badgeLabel->setString(points < 1 ? std::string("AD") : ZonTools::zonIntToStr(points));
}

void GameLayer::dataChangedHandle(int type) {
    if (type == 1) {
        refreshBadge();
    } else if (type == ZonAdManager::kDataChangeType) {
        ZonAdManager* ads = ZonAdManager::getInstance();
        // The tag set in onUndo is compared so that a reward asked for under another tag adds no
        // undo points here.
        if (ads->getRewardResult() == 1 && ads->getRewardTag() == kUndoRewardTag) {
            GameData::getInstance()->addUndoPoint(kRewardUndoPoints);
            ads->rewardRecieved();
        }
    }
}

// ---- Buttons ----

void GameLayer::onLayerKeyBack() {
    BaseLayer::onLayerKeyBack();
    onBack(nullptr);
}

void GameLayer::onBack(engine::Ref*) {
    playEffect(kButtonSound);
    ZonSceneRouter::openMenuScene();
    // The scene changes at the end of the frame, so the board is still here to be stored.
    storeGame();
}

// The record is handed over even when empty, which according to the board's header it is outside
// play or below two moves; leaving then passes on an empty game, not the previous one.
void GameLayer::storeGame() {
    if (!_board) return;
    GameData* data = GameData::getInstance();
    data->setLevelData(_board->getLevelData(), data->getGameType(),
                       _board->getFirstPlayerChessColor());
}

void GameLayer::onSound(engine::Ref* sender) {
    // Asked for before the setting changes, so the click falls under the old setting.
    playEffect(kButtonSound);
    auto* toggle = dynamic_cast<engine::ToggleMenuItem*>(sender);
    if (!toggle) return;
    ZonSoundEngine::getInstance()->setSoundEnable(toggle->getSelectedIndex() == 0);
}

void GameLayer::onRestart(engine::Ref*) {
    playEffect(kButtonSound);
    if (_board) _board->restartGame();
}

void GameLayer::onLose(engine::Ref*) {
    // The button is greyed on the screen's next tick; until then a tap does what a tap on
    // the greyed button does.
    if (!_board || _board->isAITurn()) return;
    playEffect(kButtonSound);
    ConfirmPanel* panel = ConfirmPanel::create("str_ok", "str_cancel");
    if (!panel) return;
    panel->setMessage(text("str_confirm_lose"));
    // The callback holds its own reference to the board and not this layer, so the board stays
    // alive for as long as the panel may still call it.
    engine::RefPtr<GameBoard> board(_board);
    panel->setConfirmCallback([board] { board->loseGame(); });
    panel->showPanel();
}

void GameLayer::onUndo(engine::Ref*) {
    GameData* data = GameData::getInstance();
    // With a point in hand the undo happens at once. Without one this tap takes nothing back: it
    // offers an advertisement, whose points arrive through dataChangedHandle and are spent by a
    // later tap.
    if (data->getUndoPoint() >= 1) {
        // A point buys moves taken back: an undo the board refuses (it says so with the
        // wrong-move sound) costs nothing.
        if (_board && _board->undoGame()) {
            data->spendUndoPoint();
            playEffect("sound/effect_undo.mp3");
        }
        return;
    }
    playEffect(kButtonSound);
    ConfirmPanel* panel = ConfirmPanel::create("str_ok", "str_cancel");
    if (!panel) return;
    panel->setMessage(text("str_reward_undo"));
    panel->setConfirmCallback([] {
        // Set before the advertisement is shown, so that the tag is in place when its result comes
        // in. The callback captures nothing and does not depend on this layer still existing.
        ZonAdManager::getInstance()->setRewardTag(kUndoRewardTag);
        PlatformHandler::showRewardAd();
    });
    panel->showPanel();
}
