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

GameScene::GameScene() {
    _bgm = "sound/bgm_1.mp3";
    ZonTextureManager::getInstance()->addTextureByPlistFile("res/tessel.plist", "res/tessel.png");
    ZonSoundEngine* sound = ZonSoundEngine::getInstance();
    sound->preloadEffect("sound/effect_fir.mp3");
    sound->preloadEffect("sound/game_open.mp3");
    sound->preloadEffect("sound/game_over.mp3");
}

GameScene::~GameScene() {
    ZonTextureManager::getInstance()->removeTextureByPlistFile("res/tessel.plist",
                                                               "res/tessel.png");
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
