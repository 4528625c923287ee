// Start-up of the game: view, 750 x 1334 portrait design resolution, seed, first scene.
#include "shell/TesselApp.h"

#include <ctime>

#include "engine/core/RandomEngine.h"
#include "engine/draw/RenderView.h"
#include "engine/headless/LaunchOptions.h"
#include "engine/scene/Director.h"
#include "kit/PlatformHandler.h"
#include "kit/ZonSceneRouter.h"
#include "rules/Random.h"
#include "shell/GameScene.h"
#include "shell/MenuScene.h"
#include "shell/SplashScene.h"

using namespace engine;

void TesselApp::initRenderContextAttributes() {
    RenderContextAttributes attributes;
    attributes.redBits = 8;
    attributes.greenBits = 8;
    attributes.blueBits = 8;
    attributes.alphaBits = 8;
    attributes.depthBits = 24;
    attributes.stencilBits = 8;
    attributes.multisamplingCount = 0;
    RenderView::setRenderContextAttributes(attributes);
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

bool TesselApp::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    if (!director->getRenderView()) {
        RenderView* view = RenderView::create("Tessel");
        if (!view) return false;
        director->setRenderView(view);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    RenderView* view = director->getRenderView();
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                  designPolicyFor(view->getFrameSize()));

    // The rules' generator seeds from the clock in whole seconds (or from --seed, which the
    // command line has already fixed); the engine's generator follows unless --seed set it.
    _randomize();
    if (!LaunchOptions::instance().hasSeed)
        seedRandomEngine(static_cast<uint32_t>(std::time(nullptr)));

    registerSceneMakers();
    Scene* first = _firstSceneMaker ? _firstSceneMaker() : makeStartScene();
    // No scene, no game: the caller ends the run with a log line rather than an empty window.
    if (!first) return false;
    director->runWithScene(first);
    return true;
}

void TesselApp::applicationDidEnterBackground() {
    // Only the frame loop: the music plays on, as it does on the phone.
    Director::getInstance()->stopAnimation();
}

void TesselApp::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
}
