// The toast's content and its timer.
#include "kit/MessageToast.h"

#include <new>

#include "engine/actions/Delay.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/io/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "kit/ZonLabelUtils.h"

// Shows a text centred on the node's own origin, over a black box, for a limited time. The caller
// creates the toast, fills it with setData and then adds it to a running scene; entering the scene
// starts the timer. The display time is read at that moment, so setData has to come first,
// otherwise the default time applies.
MessageToast* MessageToast::create() {
    MessageToast* toast = new (std::nothrow) MessageToast();
    if (!toast) return nullptr;
    if (!toast->init()) {
        delete toast;
        return nullptr;
    }
    toast->autorelease();
    return toast;
}

bool MessageToast::init() {
    return engine::Node::init();
}

void MessageToast::setData(const std::string& text, float duration) {
    engine::Label* label = ZonLabelUtils::createLabelWithFontSizeAndColor(
        text, 46, zonWhite, ZonLabelUtils::getDefaultFontFile());
    // Without a label nothing is added and the display time keeps its former value.
    if (!label) return;
    const engine::Size measured = label->getContentSize();
    // In a visible width of 1000 the limit is 600; a shorter text keeps its natural width.
    const double limit = 0.6 * engine::Director::getInstance()->getVisibleSize().width;
    if (measured.width > limit) {
        label->setDimensions(static_cast<float>(limit), label->getDimensions().height);
    }
    engine::log("Toast msg ---> %s  =========size:(%.2f, %.2f)", text.c_str(),
                static_cast<double>(measured.width), static_cast<double>(measured.height));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(0, 0);
    addChild(label);
    _label = label;
    _displayTime = duration;

    // Measured again, because wrapping makes the label narrower and taller than the first
    // measurement.
    const engine::Size wrapped = label->getContentSize();
    engine::ColorLayer* box = engine::ColorLayer::create(
        engine::ColorRGBA(0, 0, 0, 255), 1.2f * wrapped.width, 1.2f * wrapped.height);
    // The box is placed by its lower-left corner: wrapped text of 600 by 100 gives a box of 720 by
    // 120 at (-360, -60).
    const engine::Size boxSize = box->getContentSize();
    box->setPosition(-0.5f * boxSize.width, -0.5f * boxSize.height);
    // The negative order draws the box behind the label, although it is added later.
    addChild(box, -1);
}

void MessageToast::onEnter() {
    engine::Node::onEnter();
    runAction(engine::Sequence::create(engine::Delay::create(_displayTime),
                                       engine::RemoveSelf::create()));
}
