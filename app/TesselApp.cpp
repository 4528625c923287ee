// Application delegate: view, 750 x 1334 portrait design resolution, first scene.
#include "app/TesselApp.h"

#include "app/gallery/GalleryScene.h"
#include "engine/draw/RenderView.h"
#include "engine/scene/Director.h"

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
    GalleryScene* scene = GalleryScene::create();
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
}

void TesselApp::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
}

void TesselApp::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
}
