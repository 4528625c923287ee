// The first-move lottery, the result dialog and the waiting strip on the game's own art and
// the virtual clock: the angle-to-result rule over every angle the draw can give, the run's
// length and its one callback, restart by button and by back key, home through the scene
// router, the interstitial request (recorded by the desktop platform side), and touches
// swallowed only while the strip shows.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/RandomEngine.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Scene.h"
#include "kit/ZonSceneRouter.h"
#include "panels/GameOverPanel.h"
#include "panels/RandomColorPanel.h"
#include "panels/WaitingPanel.h"
#include "tests/engine/io/LogCapture.h"
#include "tests/panels/PanelFixture.h"

namespace {

using Lottery = PanelFixture;

TEST_F(Lottery, EveryAngleTheDrawCanGiveHasTheRuleOfItsHalf) {
    int white = 0;
    for (int angle = RandomColorPanel::kMinSpinAngle; angle <= RandomColorPanel::kMaxSpinAngle;
         ++angle) {
        const int expected = (angle >= 1261 && angle <= 1439) ? 1 : 0;
        EXPECT_EQ(RandomColorPanel::resultForRotation(static_cast<float>(angle)), expected)
            << angle;
        white += expected;
    }
    EXPECT_EQ(white, 179);
    // Straight down is black; a fraction past it is still black, since whole degrees count.
    EXPECT_EQ(RandomColorPanel::resultForRotation(1260.9f), 0);
    EXPECT_EQ(RandomColorPanel::resultForRotation(1261.0f), 1);
    EXPECT_EQ(RandomColorPanel::resultForRotation(1440.0f), 0);
}

TEST_F(Lottery, ASpinLastsAboutFiveAndAHalfSecondsAndEndsWithOneCallbackThatMatchesTheBoard) {
    // Seeds chosen so both outcomes show up; each run is checked against the drawn angle.
    bool seen[2] = {false, false};
    for (uint32_t seed = 1; seed <= 12 && !(seen[0] && seen[1]); ++seed) {
        SCOPED_TRACE(seed);
        engine::seedRandomEngine(seed);
        std::mt19937 copy = engine::randomEngine();
        const int angle = std::uniform_int_distribution<int>(1080, 1440)(copy);
        const int expected = RandomColorPanel::resultForRotation(static_cast<float>(angle));

        RandomColorPanel* panel = RandomColorPanel::create();
        ASSERT_NE(panel, nullptr);
        int calls = 0, given = -1;
        float calledAt = 0, now = 0;
        panel->setRandomEndCallback([&](int result) {
            ++calls;
            given = result;
            calledAt = now;
        });
        requests();
        panel->showPanel();
        panel->delayStartRandom(0.5f);
        LogCapture log;
        bool boardSeen = false;
        std::string boardText;
        // The back key and touches change nothing while it runs.
        for (int frame = 1; frame <= 7 * 60; ++frame) {
            frames(1);
            now = frame / 60.0f;
            if (frame == 60) {
                backKey();
                tap(engine::Vec2(10, 10));
            }
            if (frame == 4 * 60 + 30) {
                // The dial is gone and the board shows the outcome.
                EXPECT_FALSE(panel->getContentNode()->isVisible());
                engine::Node* board = panel->getChildren().back();
                EXPECT_EQ(board->describedFrame(), "wood_bg.png");
                EXPECT_FLOAT_EQ(board->getScale(), 1.0f);
                boardText = board->getChildren().front()->describedText();
                boardSeen = true;
                EXPECT_EQ(panel->getArrow()->getRotation(), static_cast<float>(angle));
            }
        }
        ASSERT_TRUE(boardSeen);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(given, expected);
        EXPECT_EQ(boardText, expected == 1 ? "White first" : "Black first");
        // 0.5 s wait, about 1.9 s of spin, 1 s pause, 2 s on the board.
        EXPECT_GT(calledAt, 5.3f);
        EXPECT_LT(calledAt, 5.6f);
        EXPECT_TRUE(panels().empty());
        EXPECT_EQ(layer->backKeys, 0);
        EXPECT_EQ(layer->touchesSeen, 0);
        EXPECT_EQ(countOf(requests(), "sound/effect_turntable.mp3"), 1);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0], "旋转角度:" + std::to_string(angle % 360));
        seen[expected] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(Lottery, TheSpinSlowsDownByATenthEveryTenthOfASecondAndStopsAtTheNineteenthStep) {
    RandomColorPanel* panel = RandomColorPanel::create();
    panel->showPanel();
    panel->startRandom();
    std::vector<float> factors;
    float endedAt = 0;
    for (int frame = 1; frame <= 150 && endedAt == 0; ++frame) {
        engine::Speed* speed = panel->getSpeedAction();
        if (!speed) {
            endedAt = (frame - 1) / 60.0f;
            break;
        }
        if (factors.empty() || factors.back() != speed->getSpeed())
            factors.push_back(speed->getSpeed());
        frames(1);
    }
    ASSERT_EQ(factors.size(), 19u);
    for (size_t i = 0; i < factors.size(); ++i) EXPECT_NEAR(factors[i], 2.0f - 0.1f * i, 1e-5) << i;
    EXPECT_NEAR(endedAt, 1.9f, 0.05f);
    EXPECT_EQ(panel->getArrow()->getActionCount(), 0u);
    // Without a callback it still shows its result and goes.
    wait(1.1f);
    EXPECT_FALSE(panel->getContentNode()->isVisible());
    wait(2.1f);
    EXPECT_TRUE(panels().empty());
}

class ResultPanel : public PanelFixture {
  protected:
    void SetUp() override {
        PanelFixture::SetUp();
        ZonSceneRouter::setMenuSceneMaker([this] {
            ++menusMade;
            return engine::Scene::create();
        });
    }
    void TearDown() override {
        ZonSceneRouter::setMenuSceneMaker(nullptr);
        PanelFixture::TearDown();
    }
    GameOverPanel* show(int* restarts) {
        GameOverPanel* panel = GameOverPanel::create();
        EXPECT_NE(panel, nullptr);
        if (restarts) panel->setRestartCallback([restarts] { ++*restarts; });
        panel->setGameOverStr("str_white_win");
        panel->showPanel();
        wait(0.2f);
        return panel;
    }
    int menusMade = 0;
};

TEST_F(ResultPanel, ShowingItAsksForAnInterstitialAndShowsTheResultText) {
    requests();
    // Made (and readied) ahead of its showing, as at the end of a five, it asks for nothing.
    engine::RefPtr<GameOverPanel> early = GameOverPanel::create();
    early->setGameOverStr("str_black_win");
    early->prepareShow();
    wait(0.2f);
    EXPECT_EQ(countOf(requests(), "showInterstitialAd"), 0);
    early->showPanel();
    EXPECT_EQ(countOf(requests(), "showInterstitialAd"), 1);
    early->removeFromParent();
    GameOverPanel* panel = show(nullptr);
    EXPECT_EQ(countOf(requests(), "showInterstitialAd"), 1);
    EXPECT_EQ(panel->getResultLabel()->getString(), "White Wins");
    panel->setGameOverStr("no_such_key");
    EXPECT_EQ(panel->getResultLabel()->getString(), "");
    // The buttons hang below the body, home on the left.
    engine::Rect body = panel->getContentNode()->getWorldBoundingBox();
    EXPECT_LT(centreOf(panel->getHomeButton()).y, body.getMinY());
    EXPECT_LT(centreOf(panel->getHomeButton()).x, centreOf(panel->getRestartButton()).x);
}

TEST_F(ResultPanel, RestartByButtonOrBackKeyRunsTheCallbackOnceAndClosesTheDialog) {
    struct Row {
        bool byKey;
        bool callback;
    };
    for (const Row& row : {Row{false, true}, Row{true, true}, Row{false, false}}) {
        SCOPED_TRACE(row.byKey * 10 + row.callback);
        int restarts = 0;
        GameOverPanel* panel = show(row.callback ? &restarts : nullptr);
        requests();
        for (int i = 0; i < 2; ++i) {  // a second press while it closes changes nothing
            if (row.byKey)
                backKey();
            else
                tap(centreOf(panel->getRestartButton()));
            wait(0.05f);
        }
        EXPECT_EQ(restarts, row.callback ? 1 : 0);
        EXPECT_EQ(countOf(requests(), "sound/effect_button.wav"), 1);
        wait(0.15f);
        EXPECT_TRUE(panels().empty());
        EXPECT_EQ(menusMade, 0);
        EXPECT_EQ(layer->backKeys, 0);
    }
}

TEST_F(ResultPanel, HomeOpensTheMenuThroughTheRouterAndTheDialogGoesWithTheScene) {
    int restarts = 0;
    GameOverPanel* panel = show(&restarts);
    requests();
    tap(centreOf(panel->getHomeButton()));
    EXPECT_EQ(menusMade, 1);
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(countOf(requests(), "sound/effect_button.wav"), 1);
    frames(1);
    engine::Scene* running = engine::Director::getInstance()->getCurrentScene();
    EXPECT_NE(running, scene);
    EXPECT_EQ(running->getChildByTag(kPanelTag), nullptr);
}

using Waiting = PanelFixture;

TEST_F(Waiting, TouchesAreSwallowedOnlyWhileTheStripShows) {
    loadAtlas("tessel");
    engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    WaitingPanel* strip = WaitingPanel::createWithSize(screen.width, 0.1f * screen.height);
    ASSERT_NE(strip, nullptr);
    strip->setPosition(0.5f * screen.width, 0.5f * screen.height);
    scene->addChild(strip, 10);
    frames(1);
    const engine::Vec2 onStrip(0.5f * screen.width, 0.5f * screen.height);
    const engine::Vec2 farAway(20, 20);
    struct Step {
        bool visible;
        int seenAfter;
    };
    // Shown from the start; hidden twice in a row and shown again.
    const Step steps[] = {{true, 0}, {false, 2}, {false, 4}, {true, 4}};
    for (const Step& step : steps) {
        strip->setVisible(step.visible);
        EXPECT_EQ(strip->isVisible(), step.visible);
        tap(onStrip);
        tap(farAway);
        EXPECT_EQ(layer->touchesSeen, step.seenAfter) << step.visible;
    }
    EXPECT_EQ(strip->getTag(), -1);
}

TEST_F(Waiting, TheSandglassTurnsBesideTheCentredTextAndKeepsTurningWhileHidden) {
    loadAtlas("tessel");
    WaitingPanel* strip = WaitingPanel::createWithSize(600, 100);
    scene->addChild(strip);
    strip->setVisible(false);
    engine::Node* dim = strip->getChildren().front();
    ASSERT_EQ(dim->getChildCount(), 2u);
    engine::Node* sandglass = dim->getChildren()[0];
    engine::Node* text = dim->getChildren()[1];
    EXPECT_EQ(dim->getPosition(), engine::Vec2(-300, -50));
    EXPECT_EQ(text->describedText(), "Thinking…");
    const float sw = sandglass->getContentSize().width, lw = text->getContentSize().width;
    EXPECT_FLOAT_EQ(sandglass->getBoundingBox().getMaxX(), 300 - lw / 2);
    EXPECT_FLOAT_EQ(text->getPosition().x, 300 + sw / 2);
    EXPECT_FLOAT_EQ(sandglass->getBoundingBox().getMidY(), 50);
    // The strip's faint black stays its own: what lies on it shows in full.
    strip->setVisible(true);
    for (engine::Node* node : {sandglass, text}) {
        EXPECT_EQ(node->getDisplayedOpacity(), 255);
        EXPECT_EQ(node->getDisplayedColor(), engine::ColorRGB(255, 255, 255));
    }
    strip->setVisible(false);
    std::string first = sandglass->describedFrame();
    wait(0.15f);
    EXPECT_NE(sandglass->describedFrame(), first);
}

}  // namespace

// Every language's result text stays on the wooden board: "Fekete nyert" and "Vince il
// nero" at the full font size ran over its frame on both sides.
TEST_F(ResultPanel, EveryResultTextFitsOnTheBoard) {
    for (const char* lang : {"en", "hu", "it", "uk", "be", "ro", "ar", "de"}) {
        engine::setLanguageOverride(lang);
        ZonTextManager::releaseInstance();
        GameOverPanel* panel = GameOverPanel::create();
        ASSERT_NE(panel, nullptr);
        const float bw = panel->getContentNode()->getContentSize().width;
        const float freshScale = panel->getResultLabel()->getScale();
        for (const char* key : {"str_black_win", "str_white_win", "str_tie"}) {
            panel->setGameOverStr(key);
            const engine::Label* label = panel->getResultLabel();
            EXPECT_LE(label->getContentSize().width * label->getScale(), 0.85f * bw)
                << lang << " " << key << ": " << label->getString();
        }
        // The fit starts afresh for each text: an empty one after a long one is not shrunk.
        panel->setGameOverStr("no_such_key");
        EXPECT_FLOAT_EQ(panel->getResultLabel()->getScale(), freshScale) << lang;
    }
}
