// Loads the atlases the game screen and its dialogs draw from (the menu scene would have
// loaded the two common ones), and holds the game screen.
#include "app/DirectGameScene.h"

#include <new>

#include "kit/PlatformHandler.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonTextureManager.h"
#include "match/GameLayer.h"

namespace {
struct Atlas {
    const char* frames;
    const char* image;
};
const Atlas kAtlases[] = {
    {"res/common.plist", "res/common.png"},
    {"res/common_btns.plist", "res/common_btns.png"},
    {"res/tessel.plist", "res/tessel.png"},
};
}  // namespace

DirectGameScene* DirectGameScene::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) DirectGameScene());
}

DirectGameScene::DirectGameScene() {
    for (const Atlas& a : kAtlases)
        ZonTextureManager::getInstance()->addTextureByPlistFile(a.frames, a.image);
}

DirectGameScene::~DirectGameScene() {
    for (const Atlas& a : kAtlases)
        ZonTextureManager::getInstance()->removeTextureByPlistFile(a.frames, a.image);
}

bool DirectGameScene::init() {
    if (!engine::Scene::init()) return false;
    GameLayer* layer = GameLayer::create();
    if (!layer) return false;
    addChild(layer);
    return true;
}

void DirectGameScene::onEnter() {
    engine::Scene::onEnter();
    PlatformHandler::setBannerAdVisible(true);
}
