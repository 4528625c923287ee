// Start-up of the game: view, 750 x 1334 portrait design resolution, seed, first scene.
#include "shell/TesselApp.h"

#include <ctime>

#include "engine/core/RandomEngine.h"
#include "engine/draw/RenderView.h"
#include "engine/headless/LaunchOptions.h"
#include "engine/scene/Director.h"
#include "kit/PlatformHandler.h"
#include "kit/ZonSceneRouter.h"
#include "kit/ZonTextureManager.h"
#include "match/GameLayer.h"
#include "match/data/GameData.h"
#include "rules/Random.h"
#include "shell/GameScene.h"
#include "shell/MenuScene.h"
#include "shell/SplashScene.h"

using namespace engine;

void TesselApp::chooseRenderAttributes() {
    RenderAttributes attributes;
    attributes.redBits = 8;
    attributes.greenBits = 8;
    attributes.blueBits = 8;
    attributes.alphaBits = 8;
    attributes.depthBits = 24;
    attributes.stencilBits = 8;
    attributes.multisamplingCount = 0;
    RenderView::setRenderAttributes(attributes);
}

ResolutionPolicy TesselApp::designPolicyFor(const Size& frame) {
    return RenderView::fitPolicy(frame, Size(kDesignWidth, kDesignHeight));
}

void TesselApp::registerSceneMakers() {
    ZonSceneRouter::setMenuSceneMaker([]() -> Scene* { return MenuScene::create(); });
    ZonSceneRouter::setGameSceneMaker([]() -> Scene* { return GameScene::create(); });
}

Scene* TesselApp::makeStartScene() {
    if (PlatformHandler::isShowSplashScene()) return SplashScene::create();
    return MenuScene::create();
}

bool TesselApp::onLaunch() {
    Director* director = Director::getInstance();
    if (!director->getRenderView()) {
        RenderView* view = RenderView::create("Tessel");
        if (!view) return false;
        director->setRenderView(view);
    }
    director->setShowStats(false);
    director->setFrameInterval(1.0 / 60.0);
    // Portrait is the phone's design; wider than tall (a desktop window, a monitor, a phone
    // on its side) gets a landscape frame of its own, chosen again at every resize.
    director->setDesignResolution(Size(kDesignWidth, kDesignHeight),
                                  Size(kLandscapeDesignWidth, kLandscapeDesignHeight));

    // Both generators seed from the clock in whole seconds, unless --seed has fixed them
    // already, so that a scripted run repeats exactly.
    if (!LaunchOptions::instance().hasSeed) {
        _randomize();
        seedRandomEngine(static_cast<uint32_t>(std::time(nullptr)));
    }

    registerSceneMakers();
    Scene* first = nullptr;
    if (_firstSceneMaker) {
        first = _firstSceneMaker();
    } else if (!LaunchOptions::instance().game.empty()) {
        // `--game single|double`: that game at once, with the stored settings; leaving it
        // goes to the menu as usual.
        GameData::getInstance()->setGameType(LaunchOptions::instance().game == "double" ? 1 : 0);
        // The common atlases the menu would have loaded for the rest of the run.
        ZonTextureManager* textures = ZonTextureManager::getInstance();
        textures->addTextureByPlistFile("res/common.plist", "res/common.png");
        textures->addTextureByPlistFile("res/common_btns.plist", "res/common_btns.png");
        first = GameScene::create();
    } else {
        first = makeStartScene();
    }
    // No scene, no game: the caller ends the run with a log line rather than an empty window.
    if (!first) return false;
    director->runScene(first);
    return true;
}

void TesselApp::onBackground() {
    // Only the frame loop: the music plays on, as it does on the phone.
    Director::getInstance()->stopLoop();
}

void TesselApp::onForeground() {
    Director::getInstance()->startLoop();
}

void TesselApp::onKeep() {
    // The game screen's unfinished game, stored as its back action stores it.
    Scene* scene = Director::getInstance()->getCurrentScene();
    if (!scene) return;
    for (Node* child : scene->getChildren()) {
        if (auto* game = dynamic_cast<GameLayer*>(child)) game->storeGame();
    }
}
