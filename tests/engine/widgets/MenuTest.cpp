// Menu tap rules: press and release on the same item, drags, disabled items, toggles, and
// row and column layout.
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/input/TouchListener.h"
#include "engine/widgets/LabelMenuItem.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/SpriteMenuItem.h"
#include "engine/widgets/ToggleMenuItem.h"
#include "tests/engine/UiFixture.h"

namespace engine {
namespace {

// Builds a menu holding two sprite items whose callbacks bump separate counters, then drives it
// with simulated touches and reads back counters, selection flags, image visibility and positions.
// Setup order matters: the frames come before the sprites that name them, and the menu before
// addItem, which adds to it. Tests that need other kinds of item add them to the same menu.
class MenuTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        makeFrame("btn.png", 100, 50);
        makeFrame("btn_down.png", 100, 50);
        makeFrame("btn_off.png", 100, 50);
        menu = Menu::create();
        scene->addChild(menu);
        a = addItem(200, 200, &tapsA);
        b = addItem(400, 200, &tapsB);
    }

    // The callback keeps the pointer, not the count, so the counter has to live as long as the
    // item can be tapped; the fixture's own members do.
    SpriteMenuItem* addItem(float x, float y, int* taps) {
        auto* item = SpriteMenuItem::create(
            Sprite::fromFrameName("btn.png"), Sprite::fromFrameName("btn_down.png"),
            Sprite::fromFrameName("btn_off.png"), [taps](Ref*) { ++*taps; });
        item->setPosition(x, y);
        menu->addChild(item);
        return item;
    }

    // The fixture holds plain pointers; the nodes are reached through the scene and its menu.
    Menu* menu = nullptr;
    SpriteMenuItem* a = nullptr;
    SpriteMenuItem* b = nullptr;
    int tapsA = 0;
    int tapsB = 0;
};

TEST_F(MenuTest, AnItemFiresOnlyWhenLiftedOnTheItemItWentDownOn) {
    struct Step {
        char kind;  // d(own), m(ove), u(p)
        float x, y;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int tapsA, tapsB;
    };
    // With 100 x 50 images centred on their positions, the first item covers x 150 to 250 and y
    // 175 to 225, the second x 350 to 450. So 300 falls in the gap, and the edge case goes down
    // and up on opposite corners, which both count as inside.
    const Case cases[] = {
        {"tap", {{'d', 200, 200}, {'u', 200, 200}}, 1, 0},
        {"tap on the edge", {{'d', 150, 175}, {'u', 250, 225}}, 1, 0},
        {"drag out and lift", {{'d', 200, 200}, {'m', 300, 200}, {'u', 300, 200}}, 0, 0},
        {"drag out and back",
         {{'d', 200, 200}, {'m', 300, 300}, {'m', 210, 190}, {'u', 210, 190}},
         1,
         0},
        {"down on one, up on the other", {{'d', 200, 200}, {'m', 400, 200}, {'u', 400, 200}}, 0, 0},
        {"down beside, slide on", {{'d', 300, 200}, {'m', 200, 200}, {'u', 200, 200}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so each starts its counts from zero.
        tapsA = tapsB = 0;
        for (const Step& s : c.steps) {
            if (s.kind == 'd') down(s.x, s.y);
            if (s.kind == 'm') move(s.x, s.y);
            if (s.kind == 'u') up(s.x, s.y);
        }
        EXPECT_EQ(tapsA, c.tapsA);
        EXPECT_EQ(tapsB, c.tapsB);
        // However the touch ended, no item may stay in its pressed state, or it would carry over
        // into the next case.
        EXPECT_FALSE(a->isSelected());
        EXPECT_FALSE(b->isSelected());
    }
}

TEST_F(MenuTest, ThePressedImageShowsWhileTheFingerIsOnTheItem) {
    down(200, 200);
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    // 320 is past the first item's right edge at 250 and short of the second's left edge at 350.
    move(320, 200);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    // The other item never lights up for a finger that went down elsewhere.
    move(400, 200);
    EXPECT_FALSE(b->isSelected());
    up(400, 200);
}

TEST_F(MenuTest, ABackdropAddedBelowStaysUnderTheImages) {
    auto* backdrop = Sprite::fromFrameName("btn.png");
    a->addChild(backdrop, -1);
    auto* label = Node::create();
    a->addChild(label);
    const std::vector<Node*>& order = a->getSortedChildren();
    // Three state images plus the two nodes added here.
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order.front(), backdrop);
    EXPECT_EQ(order.back(), label);
}

TEST_F(MenuTest, DisabledItemsIgnoreTapsAndLetTheTouchThrough) {
    a->setEnabled(false);
    EXPECT_TRUE(a->getDisabledImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());

    // Something under the menu gets the touch the disabled item does not take.
    int below = 0;
    auto* under = Node::create();
    scene->addChild(under, -1);
    auto* listener = TouchListener::create();
    // The callback checks no position, so it counts every touch that reaches it. That is why the
    // second tap, on the enabled item, shows whether the menu kept the touch.
    listener->onTouchBegan = [&below](Touch*, Event*) {
        ++below;
        return true;
    };
    input()->addListener(listener, under);

    tap(200, 200);
    EXPECT_EQ(tapsA, 0);
    EXPECT_EQ(below, 1);
    tap(400, 200);
    EXPECT_EQ(tapsB, 1);
    EXPECT_EQ(below, 1);  // the menu swallowed the tap it used

    // Disabled while the finger is down: lifting does nothing.
    down(400, 200);
    b->setEnabled(false);
    up(400, 200);
    EXPECT_EQ(tapsB, 1);
}

TEST_F(MenuTest, HiddenOrDisabledMenusTakeNoTaps) {
    menu->setVisible(false);
    tap(200, 200);
    menu->setVisible(true);
    menu->setEnabled(false);
    tap(200, 200);
    menu->setEnabled(true);
    // Each condition is undone before the next is set, so each tap meets a single obstacle; the
    // one check at the end covers all three.
    a->setVisible(false);
    tap(200, 200);
    EXPECT_EQ(tapsA, 0);
}

TEST_F(MenuTest, AToggleHasMovedOnBeforeItsCallbackRuns) {
    std::vector<unsigned> seen;
    // Declared ahead of create so that the callback can capture it by reference; it is assigned
    // before any tap runs the callback.
    ToggleMenuItem* toggle = nullptr;
    toggle = ToggleMenuItem::create(
        SpriteMenuItem::create(Sprite::fromFrameName("btn.png"), nullptr),
        SpriteMenuItem::create(Sprite::fromFrameName("btn_off.png"), nullptr), [&](Ref* sender) {
            EXPECT_EQ(sender, toggle);
            seen.push_back(toggle->getSelectedIndex());
        });
    toggle->setPosition(200, 400);
    menu->addChild(toggle);

    // By code: shows the second item, no callback.
    toggle->setSelectedIndex(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(toggle->getSelectedItem(), toggle->getSubItems()[1].get());
    EXPECT_EQ(toggle->getSelectedItem()->getParent(), toggle);
    // Only the item being shown is a child of the toggle; the other stays in its list without a
    // parent.
    EXPECT_EQ(toggle->getSubItems()[0]->getParent(), nullptr);

    tap(200, 400);
    tap(200, 400);
    // Starting from index 1, the first tap wraps to 0 and the second goes to 1. A callback run
    // before the change would have recorded 1, 0.
    EXPECT_EQ(seen, (std::vector<unsigned>{0, 1}));

    toggle->setEnabled(false);
    tap(200, 400);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
}

TEST_F(MenuTest, ItemsLineUpAroundTheMenuOrigin) {
    auto* label = LabelMenuItem::create(Sprite::fromFrameName("btn.png"));
    label->setScale(2);  // 200 x 100 on screen
    menu->addChild(label);

    // The total is 400 + 20 = 420, so the row starts at -210. Left edges fall at -210, -100 and
    // 10, and each item's centre lies half its scaled width further on.
    menu->arrangeInRow(10);  // widths 100 + 100 + 200, two gaps
    EXPECT_FLOAT_EQ(a->getPositionX(), -210 + 50);
    EXPECT_FLOAT_EQ(b->getPositionX(), -100 + 50);
    EXPECT_FLOAT_EQ(label->getPositionX(), 10 + 100);
    for (Node* item : {static_cast<Node*>(a), static_cast<Node*>(b), static_cast<Node*>(label)})
        EXPECT_FLOAT_EQ(item->getPositionY(), 0);

    // The total is 200 + 8 = 208, so the column runs from 104 at the top down to -104, first item
    // uppermost.
    menu->arrangeInColumn(4);  // heights 50 + 50 + 100, two gaps
    EXPECT_FLOAT_EQ(a->getPositionY(), 104 - 25);
    EXPECT_FLOAT_EQ(b->getPositionY(), 104 - 50 - 4 - 25);
    EXPECT_FLOAT_EQ(label->getPositionY(), -104 + 50);
    // The row had left this item at x -160; the column brings it back to the centre line.
    EXPECT_FLOAT_EQ(a->getPositionX(), 0);
}

TEST_F(MenuTest, AnItemRemovedByItsOwnCallbackIsSafe) {
    int taps = 0;
    auto* closing =
        SpriteMenuItem::create(Sprite::fromFrameName("btn.png"), nullptr, [&taps](Ref* sender) {
            ++taps;
            // The item leaves its menu while the menu is still handling the release that fired it.
            static_cast<Node*>(sender)->removeFromParent();
        });
    closing->setPosition(200, 600);
    menu->addChild(closing);
    tap(200, 600);
    // One more frame runs after the removal, so anything still relying on the removed item would
    // show up within this test.
    frame();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(menu->getChildCount(), 2u);
}

}  // namespace
}  // namespace engine
