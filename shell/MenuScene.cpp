// The menu scene: atlases, the menu layer and no banner.
#include "shell/MenuScene.h"

#include <new>

#include "kit/PlatformHandler.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonTextureManager.h"
#include "shell/MenuLayer.h"

MenuScene* MenuScene::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) MenuScene());
}

MenuScene::MenuScene() {
    _bgm = "sound/bgm_1.mp3";
    ZonTextureManager* textures = ZonTextureManager::getInstance();
    textures->addTextureByPlistFile("res/common.plist", "res/common.png");
    textures->addTextureByPlistFile("res/common_btns.plist", "res/common_btns.png");
    textures->addTextureByPlistFile("res/menu.plist", "res/menu.png");
}

MenuScene::~MenuScene() {
    // The common atlases stay for the rest of the run: the game screen's dialogs use them.
    ZonTextureManager::getInstance()->removeTextureByPlistFile("res/menu.plist", "res/menu.png");
}

bool MenuScene::init() {
    if (!BaseScene::init()) return false;
    MenuLayer* layer = MenuLayer::create();
    if (!layer) return false;
    addChild(layer);
    return true;
}

void MenuScene::onEnter() {
    BaseScene::onEnter();
    PlatformHandler::setBannerAdVisible(false);
}
