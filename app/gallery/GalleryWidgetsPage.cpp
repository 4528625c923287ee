// Gallery widget page: every widget kind wired to the status line.
#include "app/gallery/GalleryWidgetsPage.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/AnimationCache.h"
#include "engine/actions/RepeatForever.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/draw/Label.h"
#include "engine/draw/NineSliceSprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/AudioEngine.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/LabelMenuItem.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/RadioButton.h"
#include "engine/widgets/RadioButtonGroup.h"
#include "engine/widgets/SpriteMenuItem.h"
#include "engine/widgets/ToggleMenuItem.h"

using namespace engine;

namespace {

// Fills a page with one sample of each widget kind and reports what the player does with them.
// initWithSize() places the rows from top to bottom as fractions of the given size. Menu and radio
// callbacks go through show(), which plays the button sound and sets the status line, while the
// paged view updates a label of its own. The frames come by name from the "gw_" atlas, so that
// must be loaded before the page is created.
const char* const kSpinner = "gallery spinner";

Label* caption(Node* parent, const std::string& text, float x, float y) {
    Label* label = Label::fromSystemFont(text, "", 22);
    label->setTextColor(ColorRGBA(150, 160, 180, 255));
    // Anchored at the left middle, so captions of any length start at the same x.
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

// A button of the three atlas states with its text on top, as the game's factories make them.
SpriteMenuItem* textButton(const std::string& text, const MenuItem::Callback& callback) {
    auto* item = SpriteMenuItem::create(Sprite::fromFrameName("gw_button.png"),
                                        Sprite::fromFrameName("gw_button_down.png"),
                                        Sprite::fromFrameName("gw_button_off.png"), callback);
    Label* label = Label::fromSystemFont(text, "", 28);
    label->enableOutline(ColorRGBA(20, 40, 80, 255), 2);
    const Size& size = item->getContentSize();
    // Placed in the item's own space, at its middle. As a child of the item rather than of one
    // state's sprite, the one label serves all three states.
    label->setPosition(size.width / 2, size.height / 2);
    item->addChild(label);
    return item;
}

Animation* spinner() {
    AnimationCache& cache = AnimationCache::instance();
    // The animation is built once and shared through the cache; later pages get the kept one.
    if (Animation* kept = cache.getAnimation(kSpinner)) return kept;
    Animation* animation = Animation::create();
    for (int i = 0; i < 8; ++i)
        animation->addFrame(
            SpriteFrameCache::instance().getFrameNamed("gw_spin_" + std::to_string(i) + ".png"));
    // Eight frames at 0.08 seconds make one round of 0.64 seconds.
    animation->setFrameDelay(0.08f);
    cache.addAnimation(animation, kSpinner);
    return animation;
}

}  // namespace

GalleryWidgetsPage* GalleryWidgetsPage::create(const Size& size) {
    auto* page = new GalleryWidgetsPage();
    if (page->initWithSize(size)) {
        page->autorelease();
        return page;
    }
    // A page that could not be set up is dropped here, and the caller gets null.
    page->release();
    return nullptr;
}

bool GalleryWidgetsPage::initWithSize(const Size& size) {
    if (!Node::init()) return false;
    setContentSize(size);
    const float w = size.width, h = size.height;
    const float left = 0.06f * w;

    // Made before the widgets because show() writes to it without a check.
    _status = Label::fromSystemFont("Tap anything", "", 28);
    _status->setTextColor(ColorRGBA(255, 224, 0, 255));
    _status->setPosition(0.5f * w, 0.895f * h);
    _status->setName("status");
    addChild(_status);

    // Menu: a row of sprite items (the last one disabled), then a label item and a toggle.
    caption(this, "Menu: sprite items, label item, toggle", left, 0.85f * h);
    auto* menu = Menu::create();
    menu->setPosition(0.5f * w, 0.795f * h);
    menu->setName("menu");
    addChild(menu);
    // Play and Again share the _taps counter, so tapping Play and then Again shows "Again tapped
    // 2".
    auto* play =
        textButton("Play", [this](Ref*) { show("Play tapped " + std::to_string(++_taps)); });
    play->setName("play");
    menu->addChild(play);
    auto* again =
        textButton("Again", [this](Ref*) { show("Again tapped " + std::to_string(++_taps)); });
    menu->addChild(again);
    // The callback is there to make a mistake visible: its text appears only if the disabled item
    // still answers.
    auto* off = textButton("Off", [this](Ref*) { show("a disabled item was tapped"); });
    off->setEnabled(false);
    off->setName("disabled");
    menu->addChild(off);
    // Called once all three buttons are in the menu, so the row is spaced with every one of them.
    menu->arrangeInRow(0.03f * w);

    auto* second = Menu::create();
    second->setPosition(0.5f * w, 0.725f * h);
    addChild(second);
    Label* more = Label::fromSystemFont("Label item", "", 34);
    more->setTextColor(ColorRGBA(160, 220, 255, 255));
    auto* labelItem = LabelMenuItem::create(more, [this](Ref*) { show("Label item tapped"); });
    second->addChild(labelItem);
    auto* on = LabelMenuItem::create(Label::fromSystemFont("Sound: on", "", 34));
    auto* mute = LabelMenuItem::create(Label::fromSystemFont("Sound: off", "", 34));
    // The items' order gives the index: 0 is "Sound: on", 1 is "Sound: off". The sender is the
    // toggle itself, hence the cast; swapping the two items would turn the messages round.
    auto* toggle = ToggleMenuItem::create(on, mute, [this](Ref* sender) {
        auto* t = static_cast<ToggleMenuItem*>(sender);
        show(t->getSelectedIndex() == 0 ? "Sound switched on" : "Sound switched off");
    });
    toggle->setName("sound toggle");
    second->addChild(toggle);
    second->arrangeInRow(0.1f * w);

    // Nine-slice: one small panel, stretched three ways; the corner studs stay round.
    caption(this, "Nine-slice panel at three sizes", left, 0.665f * h);
    // Both sides are measured from the page's width, so the first panel stays square whatever the
    // page's height.
    const Size sizes[3] = {Size(0.14f * w, 0.14f * w), Size(0.42f * w, 0.08f * w),
                           Size(0.1f * w, 0.2f * w)};
    const float xs[3] = {0.16f * w, 0.5f * w, 0.85f * w};
    for (int i = 0; i < 3; ++i) {
        auto* panel = NineSliceSprite::fromFrameName("gw_panel.png", sizes[i]);
        if (!panel) continue;
        panel->setPosition(xs[i], 0.585f * h);
        addChild(panel);
    }

    // Frame animation from the cache, and a radio group beside it.
    caption(this, "Frame animation", left, 0.49f * h);
    auto* spin = Sprite::fromFrameName("gw_spin_0.png");
    spin->setScale(2);
    spin->setPosition(0.16f * w, 0.43f * h);
    spin->runAction(RepeatForever::create(Animate::create(spinner())));
    spin->setName("spinner");
    addChild(spin);

    caption(this, "Radio group", 0.4f * w, 0.49f * h);
    auto* group = RadioButtonGroup::create();
    addChild(group);
    const char* levels[3] = {"Primary", "Middle", "Senior"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = RadioButton::create("gw_radio_bg.png", "gw_radio_on.png");
        if (!radio) continue;
        // The tag is the index into levels that the callback reads back, so it must stay within 0
        // to 2.
        radio->setTag(i);
        // Each button sits 0.045 of the height below the last: 0.45, 0.405 and 0.36.
        radio->setPosition(0.44f * w, (0.45f - 0.045f * i) * h);
        Label* text = Label::fromSystemFont(levels[i], "", 30);
        text->setAnchorPoint(Vec2(0, 0.5f));
        // In the button's own space, this starts the text 0.3 of a button width past its right
        // edge.
        text->setPosition(1.3f * radio->getContentSize().width,
                          0.5f * radio->getContentSize().height);
        radio->addChild(text);
        // levels is captured by value because the callback runs long after this method has
        // returned; the copied pointers refer to string literals, which stay valid.
        radio->setCallback([this, levels](RadioButton* button, RadioButton::EventType type) {
            // Other events are ignored, so a button losing its mark does not overwrite the new
            // level's message.
            if (type == RadioButton::EventType::Selected)
                show(std::string("Level: ") + levels[button->getTag()]);
        });
        // The page holds and draws the buttons; adding them to the group as well is what ties them
        // into one choice.
        addChild(radio);
        group->addButton(radio);
    }
    // Index 1 is "Middle", the second button added, so the group starts with a choice made.
    group->setSelectedButton(1);

    // A paged view inside the page: three coloured pages.
    caption(this, "Paged view: swipe inside the box", left, 0.29f * h);
    _pages = PageView::create();
    Size pageSize(0.7f * w, 0.16f * h);
    _pages->setContentSize(pageSize);
    // The box is 0.7 of the width, so starting at 0.15 leaves equal margins on both sides.
    _pages->setPosition(0.15f * w, 0.09f * h);
    _pages->setName("inner pages");
    const ColorRGBA colours[3] = {ColorRGBA(200, 90, 80, 255), ColorRGBA(80, 170, 100, 255),
                                  ColorRGBA(80, 120, 210, 255)};
    for (int i = 0; i < 3; ++i) {
        // The text beside the colour, not in it: a colour layer tints its children.
        auto* page = Node::create();
        page->setContentSize(pageSize);
        // The z-order of -1 puts the colour behind the text.
        page->addChild(ColorLayer::create(colours[i], pageSize.width, pageSize.height), -1);
        Label* text = Label::fromSystemFont("Page " + std::to_string(i + 1), "", 48);
        text->setPosition(pageSize.width / 2, pageSize.height / 2);
        page->addChild(text);
        _pages->addPage(page);
    }
    addChild(_pages);
    // Written by hand for the first page, as the callback below sets the text only on a page
    // event.
    _pageLabel = Label::fromSystemFont("page 1 of 3", "", 26);
    _pageLabel->setPosition(0.5f * w, 0.06f * h);
    addChild(_pageLabel);
    _pages->setCallback([this](Ref*, PageView::EventType) {
        // Pages count from 0, so index 2 reads "page 3 of 3". The total is fixed in the text and
        // must change with the loop that adds the pages.
        long page = _pages->getCurrentPage();
        _pageLabel->setString("page " + std::to_string(page + 1) + " of 3");
    });
    return true;
}

// The single way for menu and radio callbacks to answer; a new widget that calls it gets both the
// sound and the status text.
void GalleryWidgetsPage::show(const std::string& text) {
    // Every answer to a tap sounds, as the game's buttons do; a headless dump lists it.
    AudioEngine::player().playEffect("sound/effect_button.wav");
    _status->setString(text);
}
