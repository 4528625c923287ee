// The notice dialog: its layout on "prompt_bg.png", its button and when it answers.
#include "panels/NoticePanel.h"

#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/widgets/Menu.h"
#include "kit/ZonButtonUtils.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonSpriteUtils.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTextureManager.h"

using namespace engine;

namespace {
// Builds the dialog in one pass and funnels both ways of answering into one exit. initNotice
// places the message and the button by fractions of the board's size, so the layout follows the
// picture. A tap on OK and the back key both reach onOk, which starts the removal; the remove
// callback then passes the news on to whatever setClosedCallback stored. That callback is read
// only at that moment, so it may be set after initNotice.
const ColorRGBA kWhite(255, 255, 255, 255);
const ColorRGBA kOkOutline(44, 113, 50, 255);
// The dialog frames are in the common atlas, which every screen loads; the notice holds it
// too, so it can open over any scene.
const char* const kAtlasFrames = "res/common.plist";
const char* const kAtlasImage = "res/common.png";
}  // namespace

NoticePanel::NoticePanel() {
    ZonTextureManager::getInstance()->addTextureByPlistFile(kAtlasFrames, kAtlasImage);
}

NoticePanel::~NoticePanel() {
    ZonTextureManager::getInstance()->removeTextureByPlistFile(kAtlasFrames, kAtlasImage);
}

bool NoticePanel::initNotice(const std::string& message, const Layout& layout) {
    if (!BasePanel::init()) return false;
    Sprite* body = setBody(ZonSpriteUtils::createFrameSprite("prompt_bg.png"));
    if (!body) return false;
    const float bw = body->getContentSize().width, bh = body->getContentSize().height;

    // The confirm dialog's message style, a little higher: one button leaves more room.
    _messageLabel =
        ZonLabelUtils::createLabelWithFontSizeAndColor(message, layout.fontSize * bw, kWhite, "");
    if (!layout.messageName.empty()) _messageLabel->setName(layout.messageName);
    // The width is fixed and the height left at 0, so a long message wraps and the label grows in
    // height around its centre.
    _messageLabel->setDimensions(layout.width * bw, 0);
    _messageLabel->setBreakAnywhere(true);
    _messageLabel->setOverflow(Label::Overflow::ResizeHeight);
    _messageLabel->setAlignment(Label::HAlign::Center, Label::VAlign::Center);
    _messageLabel->setPosition(0.5f * bw, 0.62f * bh);
    body->addChild(_messageLabel);

    Menu* menu = Menu::create();
    menu->setPosition(0.5f * bw, 0.22f * bh);
    body->addChild(menu);
    SpriteFrame* green = SpriteFrameCache::instance().getFrameNamed("btn_prompt_green.png");
    // The caption scales with the button's picture: a frame 100 high gives a size of 32, a frame
    // not found gives 0.
    const float fontSize = green ? 0.32f * green->getOriginalSize().height : 0.0f;
    SpriteMenuItem* ok = ZonButtonUtils::createFlashBtnWithLabel(
        "btn_prompt_green.png", "btn_prompt_light.png",
        ZonTextManager::getInstance()->getStringByName("str_ok"), fontSize, kWhite, 2, kOkOutline,
        Vec2(0.5f, 0.42f));
    if (!ok) return false;
    if (!layout.okName.empty()) ok->setName(layout.okName);
    ok->setCallback([this](Ref* sender) { onOk(sender); });
    menu->addItem(ok);

    setRemoveCallback([this] {
        // Called through a local copy, so the function stays alive even if the callback replaces
        // _closed or destroys the panel.
        std::function<void()> closed = _closed;
        if (closed) closed();
    });
    return true;
}

void NoticePanel::onOk(Ref*) {
    // A second tap or a back key during the closing animation ends here, so the sound and the
    // removal happen once.
    if (isClosing()) return;
    ZonSoundEngine::getInstance()->playEffect("sound/effect_button.wav");
    removePanel();
}

void NoticePanel::onKeyBackHandle() {
    onOk(nullptr);
}
