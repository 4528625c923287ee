// The second copy's screen: background, the notice, and the end of the run when it closes.
#include "app/AlreadyOpenScene.h"

#include <algorithm>
#include <new>

#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "kit/ZonButtonUtils.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonSpriteUtils.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTextureManager.h"
#include "panels/BaseLayer.h"
#include "panels/BasePanel.h"

using namespace engine;

namespace {

const ColorRGBA kWhite(255, 255, 255, 255);
const ColorRGBA kOkOutline(44, 113, 50, 255);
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
class AlreadyOpenPanel : public BasePanel {
  public:
    static AlreadyOpenPanel* create() {
        return ZonNodeUtils::finishCreate(new (std::nothrow) AlreadyOpenPanel());
    }
    bool init() override {
        if (!BasePanel::init()) return false;
        Sprite* body = setBody(ZonSpriteUtils::createFrameSprite("prompt_bg.png"));
        if (!body) return false;
        const float bw = body->getContentSize().width, bh = body->getContentSize().height;
        Label* message = ZonLabelUtils::createLabelWithFontSizeAndColor(
            ZonTextManager::getInstance()->getStringByName("str_already_open"), 0.055f * bw, kWhite,
            "");
        message->setName("already open message");
        message->setDimensions(0.84f * bw, 0);
        message->setBreakAnywhere(true);
        message->setOverflow(Label::Overflow::ResizeHeight);
        message->setAlignment(Label::HAlign::Center, Label::VAlign::Center);
        message->setPosition(0.5f * bw, 0.62f * bh);
        body->addChild(message);

        Menu* menu = Menu::create();
        menu->setPosition(0.5f * bw, 0.22f * bh);
        body->addChild(menu);
        SpriteFrame* green = SpriteFrameCache::instance().getFrameNamed("btn_prompt_green.png");
        const float fontSize = green ? 0.32f * green->getOriginalSize().height : 0.0f;
        SpriteMenuItem* ok = ZonButtonUtils::createFlashBtnWithLabel(
            "btn_prompt_green.png", "btn_prompt_light.png",
            ZonTextManager::getInstance()->getStringByName("str_ok"), fontSize, kWhite, 2,
            kOkOutline, Vec2(0.5f, 0.42f));
        if (!ok) return false;
        ok->setName("already open ok");
        ok->setCallback([this](Ref*) { onKeyBackHandle(); });
        menu->addItem(ok);
        setRemoveCallback(endThisCopy);
        return true;
    }
    void onKeyBackHandle() override {
        if (isClosing()) return;
        ZonSoundEngine::getInstance()->playEffect("sound/effect_button.wav");
        removePanel();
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
