// The splash: badge, advice and copyright on white; 3.5 s after it enters, the menu.
#include "shell/SplashScene.h"

#include <new>
#include <string>

#include "engine/actions/CallFunction.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "kit/PlatformHandler.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonSceneRouter.h"

using namespace engine;

namespace {
// Shows a fixed page and moves on to the menu by itself. init() builds everything once from the
// visible size, with positions and font sizes as fractions of it, so the page keeps its
// proportions on different screens. Entering the stage starts a timed sequence whose last step
// opens the menu scene.
constexpr float kSplashSeconds = 3.5f;
const ColorRGBA kWhite(255, 255, 255, 255);
const ColorRGBA kBlack(0, 0, 0, 255);
const ColorRGBA kBrown(83, 51, 38, 255);
const char* const kAdviceTitle = "健康游戏忠告";
const char* const kAdvice =
    "抵制不良游戏，拒绝盗版游戏。\n\n注意自我保护，谨防受骗上当。\n\n"
    "适度游戏益脑，沉迷游戏伤身。\n\n合理安排时间，享受健康生活。";
const char* const kCopyright = "Tessel 五子棋 · 版权所有\n\n本游戏仅供个人娱乐，请勿用于商业用途";

Label* addLabel(Node* parent, const std::string& text, float size, const ColorRGBA& color,
                const std::string& font, float x, float y) {
    Label* label = ZonLabelUtils::createLabelWithFontSizeAndColor(text, size, color, font);
    label->setAlignment(Label::HAlign::Center);
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}
}  // namespace

SplashScene* SplashScene::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) SplashScene());
}

SplashScene::~SplashScene() {
    // Drops the badge image that init() loaded under the same name, so it does not stay cached
    // after the splash.
    TextureCache::instance().removeTextureNamed(img_game_age);
}

bool SplashScene::init() {
    if (!Scene::init()) return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    const float w = visible.width, h = visible.height;
    // Added first so that the badge and the texts lie over the white.
    addChild(ColorLayer::create(kWhite, w, h));

    std::string age = PlatformHandler::getGameAgeStr();
    // The platform side may supply no age; the badge then shows this default.
    if (age.empty()) age = "8+";
    Sprite* badge = Sprite::create(img_game_age);
    if (badge) {
        badge->setPosition(0.8f * w, 0.8f * h);
        addChild(badge);
        const float iw = badge->getContentSize().width, ih = badge->getContentSize().height;
        // The badge's labels are its children, so they are placed in its own space: on a 100 x 120
        // badge the age has font size 56 and sits at (50, 72). Without a badge they are left out
        // too.
        addLabel(badge, age, 0.56f * iw, kWhite, "", 0.5f * iw, 0.6f * ih);
        addLabel(badge, "CADPA", 0.18f * iw, kWhite, "", 0.5f * iw, 0.32f * ih);
        addLabel(badge, "适龄提示", 0.2f * iw, kBlack, splash_font, 0.5f * iw, 0.14f * ih);
    }
    addLabel(this, kAdviceTitle, 0.064f * w, kBrown, splash_font, 0.5f * w, 0.725f * h);
    addLabel(this, kAdvice, 0.043f * w, kBrown, splash_font, 0.5f * w, 0.45f * h);
    addLabel(this, kCopyright, 0.03f * w, kBrown, splash_font, 0.5f * w, 0.15f * h);
    return true;
}

void SplashScene::onEnter() {
    Scene::onEnter();
    // Started here rather than in init(), so the wait counts from the moment the scene enters, not
    // from its construction.
    runAction(Sequence::create(Delay::create(kSplashSeconds),
                               CallFunction::create([this] { showEndCallback(); })));
}

void SplashScene::showEndCallback() {
    ZonSceneRouter::openMenuScene();
}
