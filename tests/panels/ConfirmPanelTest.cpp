// The panel base, the confirm dialog and the screen layers' back-key routing, on the game's
// own art: who gets the back key with none, one or two dialogs showing, touches that never
// reach the screen below, and the dialog's two buttons and the back key on the virtual clock.
#include "panels/ConfirmPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Menu.h"
#include "kit/ZonButtonUtils.h"
#include "panels/BaseLayer.h"
#include "panels/BasePanel.h"
#include "tests/panels/PanelFixture.h"

namespace {

// The dialog's buttons, confirm first.
std::vector<engine::MenuItem*> buttonsOf(ConfirmPanel* panel) {
    std::vector<engine::MenuItem*> out;
    for (engine::Node* child : panel->getContentNode()->getChildren())
        if (auto* menu = dynamic_cast<engine::Menu*>(child))
            for (engine::Node* item : menu->getChildren())
                out.push_back(static_cast<engine::MenuItem*>(item));
    return out;
}

class ConfirmPanelTest : public PanelFixture {
  protected:
    void SetUp() override {
        PanelFixture::SetUp();
        loadAtlas("common");
    }
    // A shown dialog whose callbacks count into confirms and cancels.
    ConfirmPanel* show(int* confirms, int* cancels) {
        ConfirmPanel* panel = ConfirmPanel::create("str_continue", "str_renew");
        EXPECT_NE(panel, nullptr);
        panel->setMessage("Continue?");
        if (confirms) panel->setConfirmCallback([confirms] { ++*confirms; });
        if (cancels) panel->setCancelCallback([cancels] { ++*cancels; });
        panel->showPanel();
        wait(0.2f);
        return panel;
    }
};

TEST_F(ConfirmPanelTest, TheBackKeyGoesToTheEarliestShownPanelElseToTheLayer) {
    // Keys other than back reach nobody.
    input()->keyReleased(engine::KeyCode::Enter);
    EXPECT_EQ(layer->backKeys, 0);
    backKey();
    EXPECT_EQ(layer->backKeys, 1);

    int firstCancels = 0, secondCancels = 0;
    show(nullptr, &firstCancels);
    backKey();
    EXPECT_EQ(layer->backKeys, 1);
    EXPECT_EQ(firstCancels, 1);
    wait(0.2f);
    EXPECT_TRUE(panels().empty());

    firstCancels = 0;
    ConfirmPanel* first = show(nullptr, &firstCancels);
    ConfirmPanel* second = show(nullptr, &secondCancels);
    // The second is drawn on top, yet the first one shown gets the key.
    backKey();
    EXPECT_EQ(firstCancels, 1);
    EXPECT_EQ(secondCancels, 0);
    wait(0.2f);
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_EQ(panels()[0], second);
    (void)first;
    backKey();
    EXPECT_EQ(secondCancels, 1);
    wait(0.2f);
    EXPECT_TRUE(panels().empty());
    EXPECT_EQ(layer->backKeys, 1);
    backKey();
    EXPECT_EQ(layer->backKeys, 2);
}

TEST_F(ConfirmPanelTest, ALayerWithoutTheBackKeyFlagNeverReacts) {
    CountingLayer* deaf = CountingLayer::create(false);
    engine::Scene* other = engine::Scene::create();
    other->addChild(deaf);
    run(other);
    backKey();
    EXPECT_EQ(deaf->backKeys, 0);
    // Not even for a panel: nobody routes the key to it.
    int cancels = 0;
    ConfirmPanel* panel = ConfirmPanel::create("str_ok", "str_cancel");
    panel->setCancelCallback([&] { ++cancels; });
    panel->showPanel();
    wait(0.2f);
    backKey();
    EXPECT_EQ(cancels, 0);
}

TEST_F(ConfirmPanelTest, ATapOutsideTheBodyReachesNothingBelowAndKeepsTheDialog) {
    int confirms = 0, cancels = 0;
    ConfirmPanel* panel = show(&confirms, &cancels);
    engine::Rect body = panel->getContentNode()->getWorldBoundingBox();
    engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 outside[] = {
        {5, 5},
        {screen.width - 5, screen.height - 5},
        {body.getMidX(), body.getMinY() - 10},
        // On the body, between and away from the buttons.
        {body.getMidX(), body.getMinY() + 0.9f * body.size.height},
    };
    for (const engine::Vec2& p : outside) {
        tap(p);
        wait(0.2f);
    }
    EXPECT_EQ(layer->touchesSeen, 0);
    EXPECT_EQ(confirms + cancels, 0);
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_FLOAT_EQ(panel->getContentNode()->getScale(), 1.0f);
    // Once the dialog is gone the same tap reaches the screen.
    panel->removePanel();
    wait(0.2f);
    tap(outside[0]);
    EXPECT_EQ(layer->touchesSeen, 1);
}

TEST_F(ConfirmPanelTest, EachWayOutRunsItsCallbackOnceThenShrinksAwayAndCallsTheRemoveCallback) {
    enum class Way { Confirm, Cancel, Back };
    struct Row {
        Way way;
        bool callbacks;
        int confirms, cancels;
    };
    const Row rows[] = {
        {Way::Confirm, true, 1, 0},  {Way::Cancel, true, 0, 1},  {Way::Back, true, 0, 1},
        {Way::Confirm, false, 0, 0}, {Way::Cancel, false, 0, 0}, {Way::Back, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.way) * 10 + row.callbacks);
        int confirms = 0, cancels = 0, removes = 0;
        bool onSceneWhenRemoved = false;
        ConfirmPanel* panel =
            show(row.callbacks ? &confirms : nullptr, row.callbacks ? &cancels : nullptr);
        panel->setRemoveCallback([&, panel] {
            ++removes;
            onSceneWhenRemoved = panel->getParent() == scene;
        });
        std::vector<engine::MenuItem*> buttons = buttonsOf(panel);
        ASSERT_EQ(buttons.size(), 2u);
        requests();
        if (row.way == Way::Back) {
            backKey();
            backKey();  // a second press while it closes changes nothing
        } else {
            engine::Vec2 at = centreOf(buttons[row.way == Way::Confirm ? 0 : 1]);
            tap(at);
            wait(0.05f);
            tap(at);
        }
        EXPECT_EQ(confirms, row.confirms);
        EXPECT_EQ(cancels, row.cancels);
        EXPECT_EQ(countOf(requests(), "sound/effect_button.wav"), 1);
        // Shrinking for 0.15 s: still there, the remove callback not yet run.
        wait(0.05f);
        EXPECT_EQ(removes, 0);
        EXPECT_EQ(panels().size(), 1u);
        EXPECT_LT(panel->getContentNode()->getScale(), 1.0f);
        wait(0.1f);
        EXPECT_EQ(removes, 1);
        EXPECT_TRUE(onSceneWhenRemoved);
        EXPECT_TRUE(panels().empty());
        EXPECT_EQ(layer->touchesSeen, 0);
        EXPECT_EQ(layer->backKeys, 0);
    }
}

TEST_F(ConfirmPanelTest, TheLayoutFollowsTheBodyAndALongMessageWrapsAndGrows) {
    ConfirmPanel* panel = show(nullptr, nullptr);
    engine::Node* body = panel->getContentNode();
    engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    const float bw = body->getContentSize().width, bh = body->getContentSize().height;
    EXPECT_EQ(body->describedFrame(), "prompt_bg.png");
    EXPECT_EQ(body->getPosition(), engine::Vec2(0.5f * screen.width, 0.5f * screen.height));
    // Dimming first, as large as the screen.
    engine::Node* dim = panel->getChildren().front();
    EXPECT_EQ(dim->getContentSize(), screen);
    EXPECT_EQ(panel->getZOrder(), 900);
    EXPECT_EQ(panel->getTag(), 16716340);

    std::vector<engine::MenuItem*> buttons = buttonsOf(panel);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->getChildByTag(zonButtonLabelTag)->describedText(), "Continue");
    EXPECT_EQ(buttons[1]->getChildByTag(zonButtonLabelTag)->describedText(), "New Game");
    EXPECT_LT(centreOf(buttons[0]).x, centreOf(buttons[1]).x);

    engine::Label* message = panel->getMessageLabel();
    const float oneLine = message->getContentSize().height;
    EXPECT_EQ(message->getLineCount(), 1);
    panel->setMessage(
        "A message far too long for one line of the dialog, with a "
        "Wordthatisfartoolongtofitonanylineofthedialogatall in it");
    EXPECT_GT(message->getLineCount(), 2);
    EXPECT_GT(message->getContentSize().height, 2 * oneLine);
    EXPECT_LE(message->getContentSize().width, 0.8f * bw + 0.5f);
    EXPECT_FLOAT_EQ(message->getScale(), 1.0f);
    EXPECT_EQ(message->getPosition(), engine::Vec2(0.5f * bw, 0.67f * bh));
    EXPECT_EQ(message->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

}  // namespace
