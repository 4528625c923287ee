// Application delegate: view, 750 x 1334 portrait design resolution, first scene.
#include "app/TesselApp.h"

#include "app/DirectGameScene.h"
#include "app/gallery/GalleryScene.h"
#include "engine/draw/RenderView.h"
#include "engine/headless/LaunchOptions.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "kit/ZonSceneRouter.h"
#include "match/GameData.h"

using namespace engine;

namespace {
constexpr float kDesignWidth = 750;
constexpr float kDesignHeight = 1334;
}  // namespace

void TesselApp::initRenderContextAttributes() {
    RenderContextAttributes attributes;  // 8/8/8/8 colour, 24 depth, 8 stencil, no multisampling
    RenderView::setRenderContextAttributes(attributes);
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
    Size frame = view->getFrameSize();
    // A device wider than the design shows the full height; otherwise the full width.
    ResolutionPolicy policy = RenderView::fitPolicy(frame, Size(kDesignWidth, kDesignHeight));
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, policy);
    const std::string& game = LaunchOptions::instance().game;
    if (!game.empty()) return openGameDirectly(game == "double" ? 1 : 0);
    GalleryScene* scene = GalleryScene::create();
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
}

bool TesselApp::openGameDirectly(int gameType) {
    GameData::getInstance()->setGameType(gameType);
    ZonSceneRouter::setGameSceneMaker([] { return DirectGameScene::create(); });
    // With no menu to go back to, leaving the game screen (its game stored) ends the run.
    ZonSceneRouter::setMenuSceneMaker([]() -> Scene* {
        log("app: no menu here; leaving the game screen ends the program");
        if (Application* app = Application::getInstance()) app->quit();
        return nullptr;
    });
    return ZonSceneRouter::openGameScene();
}

void TesselApp::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
}

void TesselApp::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
}
