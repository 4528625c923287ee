// The keyboard focus ring: Tab order and arrow moves over the front layer's enabled items,
// Enter as a tap, the back key left alone, a dialog in front keeping the keys as it keeps the
// touches, and key chords as scripts write them.
#include "engine/widgets/FocusRing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/headless/SceneDump.h"
#include "engine/input/KeyListener.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/RadioButton.h"
#include "engine/widgets/RadioButtonGroup.h"
#include "tests/engine/UiFixture.h"

namespace engine {
namespace {

// A stop with keys of its own, like a board and its cursor.
class KeyTaker : public Node {
  public:
    static KeyTaker* create() {
        auto* n = new KeyTaker();
        n->init();
        n->autorelease();
        return n;
    }
    bool isFocusable() const override { return isRunning(); }
    bool takesFirstFocus() const override { return true; }
    bool onFocusKey(KeyCode code, int) override {
        if (code != KeyCode::Left && code != KeyCode::Enter) return false;
        keys.push_back(code);
        return true;
    }
    std::vector<KeyCode> keys;
};

class FocusRingTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        makeFrame("radio_bg.png", 60, 60);
        makeFrame("radio_on.png", 40, 40);
        FocusRing::instance().attach(input());
        screen = Node::create();
        scene->addChild(screen);
        Menu* menu = Menu::create();
        screen->addChild(menu);
        for (int i = 0; i < 3; ++i) {
            MenuItem* item = MenuItem::create([this, i](Ref*) { ++taps[i]; });
            item->setContentSize(Size(120, 60));
            item->setPosition(100.0f + 200 * i, 600);
            menu->addChild(item);
            items.push_back(item);
        }
        items[2]->setEnabled(false);  // no tap, so no stop
        group = RadioButtonGroup::create();
        screen->addChild(group);
        for (int i = 0; i < 2; ++i) {
            RadioButton* b = RadioButton::create("radio_bg.png", "radio_on.png");
            b->setPosition(100.0f + 200 * i, 300);
            screen->addChild(b);
            group->addButton(b);
            radios.push_back(b);
        }
        KeyListener* keys = KeyListener::create();
        keys->onKeyReleased = [this](KeyCode code, Event*) { heard.push_back(code); };
        input()->addListener(keys, screen);
        frame();
    }
    void TearDown() override {
        FocusRing::instance().clear();
        UiFixture::TearDown();
    }
    static void key(KeyCode code, int modifiers = 0) {
        input()->keyPressed(code, modifiers);
        input()->keyReleased(code, modifiers);
        frame();
    }
    static Node* focused() { return FocusRing::instance().getFocused(); }

    Node* screen = nullptr;
    std::vector<MenuItem*> items;
    std::vector<RadioButton*> radios;
    RadioButtonGroup* group = nullptr;
    int taps[3] = {0, 0, 0};
    std::vector<KeyCode> heard;
};

TEST_F(FocusRingTest, TabVisitsTheEnabledStopsInReadingOrderAndShiftTabGoesBack) {
    EXPECT_EQ(FocusRing::stops(FocusRing::frontLayer()),
              (std::vector<Node*>{items[0], items[1], radios[0], radios[1]}));
    EXPECT_EQ(focused(), nullptr);
    const std::vector<Node*> forward = {items[0], items[1], radios[0], radios[1], items[0]};
    for (Node* expected : forward) {
        key(KeyCode::Tab);
        EXPECT_EQ(focused(), expected);
    }
    key(KeyCode::Tab, kModShift);
    EXPECT_EQ(focused(), radios[1]);
    EXPECT_TRUE(heard.empty());  // the ring's keys reach no listener

    // The dump names the focused item, and the ring is drawn around it.
    std::string dump = SceneDump::dumpCurrentScene({});
    size_t at = dump.find("\"focused\": true");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(dump.find("\"focused\": true", at + 1), std::string::npos);
    std::vector<Node*> frames;
    for (Node* child : scene->getChildren())
        if (dynamic_cast<FocusFrame*>(child)) frames.push_back(child);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0]->isVisible());
    Rect ring = frames[0]->getChildren()[0]->getWorldBoundingBox();  // the bottom bar
    Rect box = radios[1]->getWorldBoundingBox();
    EXPECT_NEAR(ring.origin.x, box.origin.x - FocusFrame::kMargin - FocusFrame::kThickness, 1e-3);

    // A stop that stops being one (disabled, hidden) loses the focus and the ring.
    radios[1]->setEnabled(false);
    frame();
    EXPECT_EQ(focused(), nullptr);
    EXPECT_FALSE(frames[0]->isVisible());
}

TEST_F(FocusRingTest, TheRingKeepsOffANeighbourAndAStillRingDrawsNothing) {
    // Two buttons stacked a unit apart, as the menu's "1 Player" over "2 Players".
    Menu* stack = Menu::create();
    screen->addChild(stack);
    MenuItem* upper = MenuItem::create([](Ref*) {});
    MenuItem* lower = MenuItem::create([](Ref*) {});
    for (MenuItem* item : {upper, lower}) {
        item->setContentSize(Size(300, 100));
        stack->addChild(item);
    }
    upper->setPosition(375, 1100);
    lower->setPosition(375, 999);
    frame();
    FocusFrame* ring = nullptr;
    auto ringBox = [&ring]() {
        Rect box = ring->getChildren()[0]->getWorldBoundingBox();
        for (Node* bar : ring->getChildren()) {
            Rect b = bar->getWorldBoundingBox();
            float x0 = std::min(box.getMinX(), b.getMinX()),
                  y0 = std::min(box.getMinY(), b.getMinY());
            float x1 = std::max(box.getMaxX(), b.getMaxX()),
                  y1 = std::max(box.getMaxY(), b.getMaxY());
            box = Rect(x0, y0, x1 - x0, y1 - y0);
        }
        return box;
    };
    struct Case {
        MenuItem* item;
        bool crowded;
    };
    for (const Case& c : {Case{upper, true}, Case{lower, true}, Case{items[0], false}}) {
        SCOPED_TRACE(c.item == upper ? "upper" : c.item == lower ? "lower" : "alone");
        for (int i = 0; i < 8 && focused() != c.item; ++i) key(KeyCode::Tab);
        ASSERT_EQ(focused(), c.item);
        for (Node* child : scene->getChildren())
            if (auto* f = dynamic_cast<FocusFrame*>(child)) ring = f;
        ASSERT_NE(ring, nullptr);
        const Rect drawn = ringBox(), box = c.item->getWorldBoundingBox();
        if (c.crowded) {
            // Inside its own box, touching no other button.
            MenuItem* other = c.item == upper ? lower : upper;
            EXPECT_FALSE(drawn.intersectsRect(other->getWorldBoundingBox()));
            EXPECT_GE(drawn.getMinY(), box.getMinY() - 1e-3);
            EXPECT_LE(drawn.getMaxY(), box.getMaxY() + 1e-3);
        } else {
            EXPECT_LT(drawn.getMinX(), box.getMinX());
            EXPECT_GT(drawn.getMaxY(), box.getMaxY());
        }
        // The ring follows its item every frame; standing still it asks for no redraw.
        frame();
        const uint64_t before = Director::getInstance()->getRedrawFrames();
        frames(30);
        EXPECT_EQ(Director::getInstance()->getRedrawFrames(), before);
    }
}

TEST_F(FocusRingTest, EnterDoesWhatATapDoesAndTheBackKeyStaysTheListeners) {
    key(KeyCode::Enter);  // nothing focused and no stop that takes the first key: passed on
    EXPECT_EQ(heard, std::vector<KeyCode>{KeyCode::Enter});
    key(KeyCode::Tab);
    key(KeyCode::Tab);
    key(KeyCode::Enter);
    EXPECT_EQ(taps[1], 1);
    EXPECT_EQ(taps[0], 0);
    key(KeyCode::Space);
    EXPECT_EQ(taps[1], 2);
    key(KeyCode::Tab);
    key(KeyCode::Tab);
    key(KeyCode::Enter);
    EXPECT_EQ(group->getSelectedButton(), radios[1]);
    key(KeyCode::Back);
    key(letterKey('z'), kModCtrl);
    EXPECT_EQ(heard, (std::vector<KeyCode>{KeyCode::Enter, KeyCode::Back, letterKey('z')}));
    // A disabled menu takes no taps, so Enter on its item does nothing.
    key(KeyCode::Tab);  // back to the first item
    ASSERT_EQ(focused(), items[0]);
    static_cast<Menu*>(items[0]->getParent())->setEnabled(false);
    key(KeyCode::Enter);
    EXPECT_EQ(taps[0], 0);
}

TEST_F(FocusRingTest, ArrowsMoveToTheNearestStopThatWay) {
    key(KeyCode::Down);  // the first arrow starts at the top
    EXPECT_EQ(focused(), items[0]);
    key(KeyCode::Right);
    EXPECT_EQ(focused(), items[1]);
    key(KeyCode::Right);  // the disabled item is no stop and nothing lies beyond it
    EXPECT_EQ(focused(), items[1]);
    key(KeyCode::Down);
    EXPECT_EQ(focused(), radios[1]);  // straight below beats nearer but aside
    key(KeyCode::Left);
    EXPECT_EQ(focused(), radios[0]);
    key(KeyCode::Up);
    EXPECT_EQ(focused(), items[0]);
}

TEST_F(FocusRingTest, ADialogInFrontKeepsTheKeysAsItKeepsTheTouches) {
    key(KeyCode::Tab);
    ASSERT_EQ(focused(), items[0]);
    Node* dialog = Node::create();
    TouchListener* swallow = TouchListener::create();
    swallow->setBlockBelow(true);
    swallow->onTouchBegan = [](Touch*, Event*) { return true; };
    input()->addListener(swallow, dialog);
    scene->addChild(dialog, 900);
    frame();
    // An empty dialog: no stop, and the screen behind is out of reach.
    EXPECT_EQ(FocusRing::frontLayer(), dialog);
    EXPECT_EQ(focused(), nullptr);
    key(KeyCode::Tab);
    key(KeyCode::Enter);
    EXPECT_EQ(focused(), nullptr);
    EXPECT_EQ(taps[0], 0);

    int closes = 0;
    MenuItem* close = MenuItem::create([&closes](Ref*) { ++closes; });
    close->setContentSize(Size(80, 80));
    dialog->addChild(Menu::create(close));
    frame();
    key(KeyCode::Tab);
    EXPECT_EQ(focused(), close);
    key(KeyCode::Tab);
    EXPECT_EQ(focused(), close);  // the dialog's one stop
    key(KeyCode::Enter);
    EXPECT_EQ(closes, 1);
    dialog->removeFromParent();
    frame();
    key(KeyCode::Tab);
    EXPECT_EQ(focused(), items[0]);
}

TEST_F(FocusRingTest, AStopWithKeysOfItsOwnTakesTheFirstArrowAndKeepsItsKeys) {
    KeyTaker* board = KeyTaker::create();
    board->setContentSize(Size(200, 200));
    board->setPosition(300, 900);
    screen->addChild(board);
    frame();
    key(KeyCode::Left);
    EXPECT_EQ(focused(), board);
    key(KeyCode::Enter);
    EXPECT_EQ(board->keys, (std::vector<KeyCode>{KeyCode::Left, KeyCode::Enter}));
    key(KeyCode::Down);  // not one of its keys: the ring moves on
    EXPECT_NE(focused(), board);
}

TEST(KeyChord, ScriptsNameKeysWithTheirModifiers) {
    struct Case {
        const char* text;
        bool ok;
        KeyCode code;
        int modifiers;
    };
    const Case cases[] = {
        {"tab", true, KeyCode::Tab, kModNone},
        {"shift+tab", true, KeyCode::Tab, kModShift},
        {"ctrl+z", true, letterKey('z'), kModCtrl},
        {"Ctrl+Shift+N", true, letterKey('n'), kModCtrl | kModShift},
        {"alt+enter", true, KeyCode::Enter, kModAlt},
        {"f11", true, KeyCode::F11, kModNone},
        {"c", true, letterKey('c'), kModNone},
        {"super+z", false, KeyCode::Unknown, 0},
        {"ctrl+", false, KeyCode::Unknown, 0},
        {"ctrl+nothing", false, KeyCode::Unknown, 0},
    };
    for (const Case& c : cases) {
        KeyCode code = KeyCode::Back;
        int modifiers = -1;
        EXPECT_EQ(parseKeyChord(c.text, code, modifiers), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_EQ(modifiers, c.modifiers) << c.text;
    }
}

}  // namespace
}  // namespace engine
