// The game scene: atlas, effects, the game layer and the banner.
#include "shell/GameScene.h"

#include <new>

#include "kit/PlatformHandler.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonTextureManager.h"
#include "match/GameLayer.h"

GameScene* GameScene::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) GameScene());
}

namespace {
// The result panel's atlas is held for the whole game as well: decoding it when a game ends
// cost the frame that brings the panel in 20 ms and more. The panel still holds it too.
const char* const kResultFrames = "res/game_over.plist";
const char* const kResultImage = "res/game_over.png";
}  // namespace

GameScene::GameScene() {
    _bgm = "sound/bgm_1.mp3";
    ZonTextureManager* textures = ZonTextureManager::getInstance();
    textures->addTextureByPlistFile("res/tessel.plist", "res/tessel.png");
    textures->addTextureByPlistFile(kResultFrames, kResultImage);
    ZonSoundEngine* sound = ZonSoundEngine::getInstance();
    sound->preloadEffect("sound/effect_fir.mp3");
    sound->preloadEffect("sound/game_open.mp3");
    sound->preloadEffect("sound/game_over.mp3");
}

GameScene::~GameScene() {
    ZonTextureManager* textures = ZonTextureManager::getInstance();
    textures->removeTextureByPlistFile("res/tessel.plist", "res/tessel.png");
    textures->removeTextureByPlistFile(kResultFrames, kResultImage);
}

bool GameScene::init() {
    if (!BaseScene::init()) return false;
    GameLayer* layer = GameLayer::create();
    if (!layer) return false;
    addChild(layer);
    return true;
}

void GameScene::onEnter() {
    BaseScene::onEnter();
    PlatformHandler::setBannerAdVisible(true);
}
