// The confirm dialog: its layout on "prompt_bg.png" and its two buttons.
#include "panels/ConfirmPanel.h"

#include <new>

#include "engine/core/RefPtr.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "kit/ZonButtonUtils.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonSpriteUtils.h"
#include "kit/ZonTextManager.h"

using namespace engine;

namespace {
const ColorRGBA kWhite(255, 255, 255, 255);
const ColorRGBA kConfirmOutline(44, 113, 50, 255);
const ColorRGBA kCancelOutline(111, 47, 0, 255);
const Vec2 kButtonLabelPos(0.5f, 0.42f);
}  // namespace

// The panel is handed out autoreleased, so a caller that wants to keep it must show it or retain
// it. A panel whose build fails is released here and never reaches the caller.
ConfirmPanel* ConfirmPanel::create(std::string confirmKey, std::string cancelKey) {
    ConfirmPanel* panel = new (std::nothrow) ConfirmPanel();
    if (!panel) return nullptr;
    if (!panel->initPanel(std::move(confirmKey), std::move(cancelKey))) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool ConfirmPanel::initPanel(std::string confirmKey, std::string cancelKey) {
    // The base comes first: it adds the dimming, so the body added next is drawn over it.
    if (!BasePanel::init()) return false;
    Sprite* body = setBody(ZonSpriteUtils::createFrameSprite("prompt_bg.png"));
    if (!body) return false;
    const float bw = body->getContentSize().width, bh = body->getContentSize().height;

    // Long messages wrap inside 0.8 of the body, breaking inside words if they must, and the
    // label grows in height around its centre; the text is never shrunk.
    _messageLabel = ZonLabelUtils::createLabelWithFontSizeAndColor("", 0.06f * bw, kWhite, "");
    _messageLabel->setDimensions(0.8f * bw, 0);
    _messageLabel->setBreakAnywhere(true);
    _messageLabel->setOverflow(Label::Overflow::ResizeHeight);
    _messageLabel->setAlignment(Label::HAlign::Center, Label::VAlign::Center);
    _messageLabel->setPosition(0.5f * bw, 0.67f * bh);
    body->addChild(_messageLabel);

    Menu* menu = Menu::create();
    menu->setPosition(0.5f * bw, 0.25f * bh);
    body->addChild(menu);

    SpriteFrame* green = SpriteFrameCache::instance().getFrameNamed("btn_prompt_green.png");
    // Both captions take their size from the green button's frame: a frame 100 high gives 32.
    // Without the frame the size is 0.
    const float fontSize = green ? 0.32f * green->getOriginalSize().height : 0.0f;
    ZonTextManager* texts = ZonTextManager::getInstance();
    SpriteMenuItem* confirm = ZonButtonUtils::createFlashBtnWithLabel(
        "btn_prompt_green.png", "btn_prompt_light.png", texts->getStringByName(confirmKey),
        fontSize, kWhite, 2, kConfirmOutline, kButtonLabelPos);
    SpriteMenuItem* cancel = ZonButtonUtils::createFlashBtnWithLabel(
        "btn_prompt_yellow.png", "btn_prompt_light.png", texts->getStringByName(cancelKey),
        fontSize, kWhite, 2, kCancelOutline, kButtonLabelPos);
    // The body and the label are already children of the panel by now, so returning false is
    // enough: create releases the panel and they go with it.
    if (!confirm || !cancel) return false;
    confirm->setCallback([this](Ref* sender) { onConfirm(sender); });
    cancel->setCallback([this](Ref* sender) { onCancel(sender); });
    menu->addItem(confirm);
    menu->addItem(cancel);
    // Runs after both items are added, since it spaces the items the menu holds: confirm first,
    // then cancel, 0.08 of the body's width apart.
    menu->arrangeInRow(0.08f * bw);
    return true;
}

void ConfirmPanel::setMessage(std::string text) {
    if (_messageLabel) _messageLabel->setString(text);
}

void ConfirmPanel::onConfirm(Ref*) {
    close(_confirmCallback);
}

void ConfirmPanel::onCancel(Ref*) {
    close(_cancelCallback);
}

// The base would close the panel without telling anyone; going through onCancel makes the back key
// run the cancel callback too.
void ConfirmPanel::onKeyBackHandle() {
    onCancel(nullptr);
}

void ConfirmPanel::close(const std::function<void()>& callback) {
    // A second tap while the body shrinks away would answer the question twice.
    if (isClosing()) return;
    // The callback may take the panel out of the scene, which could free it; this reference keeps
    // it alive until removePanel has returned.
    RefPtr<ConfirmPanel> keep(this);
    ZonSoundEngine::getInstance()->playEffect("sound/effect_button.wav");
    // A copy: the callback may replace the panel's callbacks.
    std::function<void()> run = callback;
    // The answer runs at once, before the body shrinks, while the base's remove callback waits for
    // the end of the animation.
    if (run) run();
    // Does nothing if the callback has already started closing the panel.
    removePanel();
}
