// Radio groups: never empty unless allowed, selection by code is silent, a tap on the
// selected button sends nothing, a tap on another sends its selection and the old one's
// unselection.
#include <utility>
#include <vector>

#include "engine/widgets/RadioButton.h"
#include "engine/widgets/RadioButtonGroup.h"
#include "tests/engine/UiFixture.h"

namespace engine {
namespace {

using Event = std::pair<int, RadioButton::EventType>;
constexpr auto kOn = RadioButton::EventType::Selected;
constexpr auto kOff = RadioButton::EventType::Unselected;

class RadioButtonTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        makeFrame("radio_bg.png", 40, 40);
        makeFrame("radio_on.png", 30, 30);
        group = RadioButtonGroup::create();
        scene->addChild(group);
    }

    // Button i at (100 + 200 i, 100); its caption reaches 120 units to the right.
    void addButtons(int n) {
        for (int i = 0; i < n; ++i) {
            auto* b = RadioButton::create("radio_bg.png", "radio_on.png");
            b->setTag(i);
            b->setPosition(100.0f + 200 * i, 100);
            auto* caption = Node::create();
            caption->setContentSize(Size(100, 30));
            caption->setAnchorPoint(Vec2(0, 0.5f));
            caption->setPosition(50, 20);
            b->addChild(caption);
            b->setCallback([this](RadioButton* button, RadioButton::EventType type) {
                events.emplace_back(button->getTag(), type);
            });
            scene->addChild(b);
            group->addButton(b);
            buttons.push_back(b);
        }
    }

    void tapButton(int i, float dx = 0) { tap(100.0f + 200 * i + dx, 100); }

    RadioButtonGroup* group = nullptr;
    std::vector<RadioButton*> buttons;
    std::vector<Event> events;
};

TEST_F(RadioButtonTest, TheGroupKeepsExactlyOneSelection) {
    addButtons(3);
    EXPECT_EQ(group->getSelectedButtonIndex(), 0);  // the first one in
    group->setSelectedButton(2);
    EXPECT_EQ(group->getSelectedButton(), buttons[2]);
    EXPECT_FALSE(buttons[0]->isSelected());
    EXPECT_TRUE(buttons[2]->isSelected());
    group->setSelectedButton(nullptr);
    EXPECT_EQ(group->getSelectedButtonIndex(), 2);
    buttons[2]->setSelected(false);
    EXPECT_TRUE(buttons[2]->isSelected());
    buttons[1]->setSelected(true);
    EXPECT_EQ(group->getSelectedButtonIndex(), 1);
    // None of that was a tap.
    EXPECT_TRUE(events.empty());

    group->removeButton(buttons[1]);
    EXPECT_EQ(group->getSelectedButton(), buttons[0]);
    EXPECT_EQ(group->getButtonCount(), 2u);
}

TEST_F(RadioButtonTest, TapsSendEventsOnlyForAChange) {
    addButtons(3);
    tapButton(0);  // already selected
    EXPECT_TRUE(events.empty());

    tapButton(2);
    EXPECT_EQ(events, (std::vector<Event>{{0, kOff}, {2, kOn}}));
    EXPECT_EQ(group->getSelectedButtonIndex(), 2);

    events.clear();
    tapButton(1, 90);  // on the caption
    EXPECT_EQ(events, (std::vector<Event>{{2, kOff}, {1, kOn}}));

    // Down on a button, lifted beside it: no change.
    events.clear();
    down(100, 100);
    move(100, 300);
    up(100, 300);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(group->getSelectedButtonIndex(), 1);

    buttons[0]->setEnabled(false);
    tapButton(0);
    EXPECT_TRUE(events.empty());
}

TEST_F(RadioButtonTest, AnEmptySelectionOnlyWhenAllowed) {
    group->setAllowNone(true);
    addButtons(2);
    EXPECT_EQ(group->getSelectedButtonIndex(), -1);
    tapButton(1);
    EXPECT_EQ(events, (std::vector<Event>{{1, kOn}}));
    group->setSelectedButton(nullptr);
    EXPECT_FALSE(buttons[1]->isSelected());
    group->setAllowNone(false);
    EXPECT_EQ(group->getSelectedButtonIndex(), 0);
}

TEST_F(RadioButtonTest, AButtonWithoutAGroupSelectsOnceAndStays) {
    auto* b = RadioButton::create("radio_bg.png", "radio_on.png");
    ASSERT_NE(b, nullptr);
    b->setPosition(100, 300);
    int on = 0;
    b->setCallback([&on](RadioButton*, RadioButton::EventType type) { on += type == kOn; });
    scene->addChild(b);
    tap(100, 300);
    tap(100, 300);
    EXPECT_EQ(on, 1);
    EXPECT_TRUE(b->isSelected());
    // A missing picture leaves the button there, just without its check mark.
    RadioButton* bare = RadioButton::create("radio_bg.png", "missing.png");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getContentSize(), Size(40, 40));
}

}  // namespace
}  // namespace engine
