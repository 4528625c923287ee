// The second copy's screen: background, the notice, and the end of the run when it closes.
#include "app/AlreadyOpenScene.h"

#include <algorithm>
#include <new>

#include "engine/draw/Sprite.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTextureManager.h"
#include "panels/BaseLayer.h"
#include "panels/NoticePanel.h"

using namespace engine;

namespace {

const char* const kAtlasFrames = "res/common.plist";
const char* const kAtlasImage = "res/common.png";

void endThisCopy() {
    // The settings are not flushed on the way out: they belong to the other copy.
    if (Application* app = Application::getInstance()) app->quit();
}

// The screen's layer: it takes the back key and hands it to the notice, as every screen does.
class AlreadyOpenLayer : public BaseLayer {
  public:
    static AlreadyOpenLayer* create() {
        return ZonNodeUtils::finishCreate(new (std::nothrow) AlreadyOpenLayer());
    }
    void onLayerKeyBack() override { endThisCopy(); }

  protected:
    AlreadyOpenLayer() { _isKeyBackEnabled = true; }
};

// The notice: the message on the wooden board and one OK button, which ends the copy.
class AlreadyOpenPanel : public NoticePanel {
  public:
    static AlreadyOpenPanel* create() {
        Layout layout;
        layout.fontSize = 0.055f;
        layout.width = 0.84f;
        layout.messageName = "already open message";
        layout.okName = "already open ok";
        AlreadyOpenPanel* panel = finishNotice(
            new (std::nothrow) AlreadyOpenPanel(),
            ZonTextManager::getInstance()->getStringByName("str_already_open"), layout);
        if (panel) panel->setClosedCallback(endThisCopy);
        return panel;
    }

  protected:
    AlreadyOpenPanel() = default;
};

}  // namespace

AlreadyOpenScene* AlreadyOpenScene::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) AlreadyOpenScene());
}

AlreadyOpenScene::AlreadyOpenScene() {
    // The dialog's frames; held for the scene's life, as the menu holds its atlases.
    ZonTextureManager::getInstance()->addTextureByPlistFile(kAtlasFrames, kAtlasImage);
}

AlreadyOpenScene::~AlreadyOpenScene() {
    ZonTextureManager::getInstance()->removeTextureByPlistFile(kAtlasFrames, kAtlasImage);
}

bool AlreadyOpenScene::init() {
    if (!Scene::init()) return false;
    AlreadyOpenLayer* layer = AlreadyOpenLayer::create();
    if (!layer) return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    if (Sprite* bg = Sprite::create("bgs/common_bg.png")) {
        const Size size = bg->getContentSize();
        if (size.width > 0 && size.height > 0)
            bg->setScale(std::max(visible.width / size.width, visible.height / size.height));
        bg->setPosition(0.5f * visible.width, 0.5f * visible.height);
        layer->addChild(bg);
    }
    addChild(layer);
    return true;
}

void AlreadyOpenScene::onEnter() {
    Scene::onEnter();
    if (_shown) return;
    _shown = true;
    AlreadyOpenPanel* notice = AlreadyOpenPanel::create();
    if (!notice) {
        // Without the dialog the copy still must not stay: it could only mislead.
        endThisCopy();
        return;
    }
    notice->showPanel();
}
