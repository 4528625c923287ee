// The result dialog: its layout on "result_bg.png", the two buttons and the interstitial.
#include "panels/GameOverPanel.h"

#include <new>

#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "kit/PlatformHandler.h"
#include "kit/ZonButtonUtils.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonSceneRouter.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonSpriteUtils.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTextureManager.h"

using namespace engine;

namespace {
const char* const kAtlasFrames = "res/game_over.plist";
const char* const kAtlasImage = "res/game_over.png";
// A fixed design size, not relative to the body.
constexpr float kResultFontSize = 126;
// The part of the body's width inside the wooden board's frame.
constexpr float kResultTextWidth = 0.85f;
const ColorRGBA kResultColor(255, 224, 25, 255);
const ColorRGBA kResultOutline(132, 15, 0, 255);

// A result button with its icon at 0.8 of the button's height, centred on it.
SpriteMenuItem* makeButton(const char* icon) {
    SpriteMenuItem* button =
        ZonButtonUtils::createFlashBtn("btn_game_over.png", "btn_game_over_glow.png", "");
    if (!button) return nullptr;
    const Size size = button->getContentSize();
    Sprite* picture = ZonSpriteUtils::createFrameSprite(icon);
    const float iconHeight = picture->getContentSize().height;
    if (iconHeight > 0) picture->setScale(0.8f * size.height / iconHeight);
    picture->setPosition(0.5f * size.width, 0.5f * size.height);
    button->addChild(picture);
    return button;
}
}  // namespace

GameOverPanel* GameOverPanel::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) GameOverPanel());
}

GameOverPanel::GameOverPanel() {
    ZonTextureManager::getInstance()->addTextureByPlistFile(kAtlasFrames, kAtlasImage);
}

GameOverPanel::~GameOverPanel() {
    ZonTextureManager::getInstance()->removeTextureByPlistFile(kAtlasFrames, kAtlasImage);
}

bool GameOverPanel::init() {
    if (!BasePanel::init()) return false;
    Sprite* body = setBody(ZonSpriteUtils::createFrameSprite("result_bg.png"), 0.6f);
    if (!body) return false;
    const float bw = body->getContentSize().width, bh = body->getContentSize().height;

    _resultLabel = ZonLabelUtils::createLabelWithSizeColorAndOutline(
        "", kResultFontSize, kResultColor, 4, kResultOutline, "");
    // Results written on two lines ("Победа\nбелых") sit centred on the board, line by line.
    _resultLabel->setAlignment(Label::HAlign::Center);
    _resultLabel->setPosition(0.5f * bw, 0.26f * bh);
    body->addChild(_resultLabel);
    _resultScale = _resultLabel->getScale();
    // Drawn over the label.
    Sprite* foreground = ZonSpriteUtils::createFrameSprite("result_fg.png");
    foreground->setPosition(0.5f * bw, 0.5f * bh);
    body->addChild(foreground);

    _homeButton = makeButton("icon_home.png");
    _restartButton = makeButton("icon_restart.png");
    if (!_homeButton || !_restartButton) return false;
    _homeButton->setCallback([this](Ref* sender) { onBackHome(sender); });
    _restartButton->setCallback([this](Ref* sender) { onRestart(sender); });
    // Both hang below the body's lower edge.
    _homeButton->setPosition(0.3f * bw, -0.1f * bh);
    _restartButton->setPosition(0.7f * bw, -0.1f * bh);
    Menu* menu = Menu::create(_homeButton, _restartButton);
    menu->setPosition(0, 0);
    body->addChild(menu);
    return true;
}

void GameOverPanel::showPanel() {
    PlatformHandler::showInterstitialAd();
    BasePanel::showPanel();
}

void GameOverPanel::prepareShow() {
    // Placed and sized as showing it will place it, its body at its open scale.
    layoutPanel();
    _resultLabel->prepareDraw();
}

void GameOverPanel::setGameOverStr(std::string key) {
    _resultLabel->setString(ZonTextManager::getInstance()->getStringByName(key));
    // The font size is fixed, so a long text ("Vince il bianco") is scaled down to stay on
    // the wooden board instead of running over its frame.
    const float room = kResultTextWidth * _contentNode->getContentSize().width;
    const float width = _resultLabel->getContentSize().width * _resultScale;
    _resultLabel->setScale(width > room ? _resultScale * room / width : _resultScale);
}

void GameOverPanel::onRestart(Ref*) {
    // A second tap while the body shrinks away would start two games.
    if (isClosing()) return;
    RefPtr<GameOverPanel> keep(this);
    ZonSoundEngine::getInstance()->playEffect("sound/effect_button.wav");
    std::function<void()> callback = _restartCallback;
    if (callback) callback();
    removePanel();
}

void GameOverPanel::onBackHome(Ref*) {
    if (isClosing()) return;
    ZonSoundEngine::getInstance()->playEffect("sound/effect_button.wav");
    // The panel goes away with the game scene.
    ZonSceneRouter::openMenuScene();
}

void GameOverPanel::onKeyBackHandle() {
    onRestart(nullptr);
}
