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

void TesselApp::chooseRenderAttributes() {
    RenderAttributes attributes;  // 8/8/8/8 colour, 24 depth, 8 stencil, no multisampling
    RenderView::setRenderAttributes(attributes);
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
    RenderView* view = director->getRenderView();
    Size frame = view->getFrameSize();
    // A device wider than the design shows the full height; otherwise the full width.
    ResolutionPolicy policy = RenderView::fitPolicy(frame, Size(kDesignWidth, kDesignHeight));
    view->setDesignSize(kDesignWidth, kDesignHeight, policy);
    GalleryScene* scene = GalleryScene::create();
    if (!scene) return false;
    director->runScene(scene);
    return true;
}

void TesselApp::onBackground() {
    Director::getInstance()->stopLoop();
}

void TesselApp::onForeground() {
    Director::getInstance()->startLoop();
}
