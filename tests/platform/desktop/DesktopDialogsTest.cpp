// The desktop side's three dialogs on the game's own art, driven headless by `press` as a
// script would: the about page, the exit view and the rewarded-video stand-in; and the
// notice a window shows for the store pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/LaunchOptions.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/scene/Application.h"
#include "kit/PlatformHandler.h"
#include "kit/ZonAdManager.h"
#include "kit/ZonSettings.h"
#include "panels/ConfirmPanel.h"
#include "platform/desktop/DesktopNoticePanel.h"
#include "tests/panels/PanelFixture.h"

namespace {

// A program that is not started: its presence makes the desktop side behave as in a window,
// and it notes a request to quit.
class WindowApp : public engine::Application {
  public:
    bool onLaunch() override { return true; }
};

// Counts the advertisement state's notifications, as the game screen would see them.
class RewardWatcher : public engine::Ref, public ZonDataChangeListener {
  public:
    void dataChangedHandle(int) override { ++calls; }
    int calls = 0;
};

class DesktopDialogsTest : public PanelFixture {
  protected:
    void SetUp() override {
        PanelFixture::SetUp();
        engine::LaunchOptions::instance().platform.clear();
        ZonAdManager::releaseInstance();
    }
    void TearDown() override {
        engine::LaunchOptions::instance().platform.clear();
        ZonAdManager::releaseInstance();
        PanelFixture::TearDown();
    }

    // Runs script lines the way `tessel --headless --script` does; false with the error.
    ::testing::AssertionResult script(const std::string& lines) {
        engine::ScriptRunner runner;
        if (runner.runText(lines, "test") == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << runner.lastError();
    }
    static bool visible(const std::string& selector) {
        return engine::ScriptRunner::findNode(selector) != nullptr;
    }
    static void answer(const std::string& key, const std::string& value) {
        engine::LaunchOptions::instance().platform[key] = value;
    }
};

TEST_F(DesktopDialogsTest, TheAboutPageShowsNameVersionAndLicencesAndClosesByOkOrBack) {
    PlatformHandler::showAbout();
    ASSERT_TRUE(script("wait 0.2"));
    EXPECT_EQ(panels().size(), 1u);
    EXPECT_TRUE(visible("text=About"));
    EXPECT_TRUE(visible("text=Tessel"));
    EXPECT_TRUE(visible("text=Version " TESSEL_VERSION));
    EXPECT_TRUE(visible("text=Liberation Sans"));
    EXPECT_TRUE(visible("text=SDL2_ttf"));
    EXPECT_TRUE(visible("text=SIL Open Font License 1.1"));

    ASSERT_TRUE(script("press text=OK\nwait 0.2"));
    EXPECT_TRUE(panels().empty());
    PlatformHandler::showAbout();
    ASSERT_TRUE(script("wait 0.2\npress frame=btn_close.png\nwait 0.2"));
    EXPECT_TRUE(panels().empty());
    PlatformHandler::showAbout();
    ASSERT_TRUE(script("wait 0.2\nkey back\nwait 0.2"));
    EXPECT_TRUE(panels().empty());
    EXPECT_EQ(layer->backKeys, 0);
    EXPECT_EQ(countOf(requests(), "showAbout"), 3);
}

TEST_F(DesktopDialogsTest, TheAboutPageInChineseUsesTheChineseTexts) {
    engine::setLanguageOverride("zh");
    ZonTextManager::releaseInstance();
    PlatformHandler::showAbout();
    ASSERT_TRUE(script("wait 0.2"));
    EXPECT_TRUE(visible("text=\xE5\x85\xB3\xE4\xBA\x8E"));              // 关于
    EXPECT_TRUE(visible("text=\xE4\xBA\x94\xE5\xAD\x90\xE6\xA3\x8B"));  // 五子棋
    EXPECT_TRUE(visible("text=SDL2"));
}

TEST_F(DesktopDialogsTest, TheExitViewStaysOnCancelOrBackAndQuitsWithTheSettingsWrittenOnOk) {
    WindowApp app;
    engine::Settings store(dir.file("exit.plist"));
    ZonSettings::setStore(&store);
    store.setInteger("data_Difficulty", 2);

    PlatformHandler::showExitView();
    ASSERT_TRUE(script("wait 0.2"));
    EXPECT_TRUE(visible("text=Quit the game?"));
    ASSERT_TRUE(script("press text=Cancel\nwait 0.2"));
    PlatformHandler::showExitView();
    ASSERT_TRUE(script("wait 0.2\nkey back\nwait 0.2"));
    EXPECT_TRUE(panels().empty());
    EXPECT_FALSE(app.isQuitRequested());
    EXPECT_FALSE(engine::FileUtils::instance().exists(dir.file("exit.plist")));

    PlatformHandler::showExitView();
    ASSERT_TRUE(script("wait 0.2\npress text=OK"));
    EXPECT_TRUE(app.isQuitRequested());
    engine::Settings reread(dir.file("exit.plist"));
    EXPECT_EQ(reread.getInteger("data_Difficulty"), 2);
    ZonSettings::setStore(nullptr);
}

// exit=yes|no answers the view in advance: no dialog, and the answer is in the record.
TEST_F(DesktopDialogsTest, AScriptedExitAnswerSkipsTheView) {
    WindowApp app;
    answer("exit", "no");
    PlatformHandler::showExitView();
    frames(2);
    EXPECT_TRUE(panels().empty());
    EXPECT_FALSE(app.isQuitRequested());
    answer("exit", "yes");
    PlatformHandler::showExitView();
    EXPECT_TRUE(app.isQuitRequested());
    std::vector<std::string> seen = requests();
    EXPECT_EQ(countOf(seen, "showExitView no"), 1);
    EXPECT_EQ(countOf(seen, "showExitView yes"), 1);
}

// The reward is reported when the notice has closed, as the answer says; the watcher stands
// for the game screen registered with the advertisement state.
TEST_F(DesktopDialogsTest, TheRewardStandInReportsItsAnswerWhenClosed) {
    struct Case {
        const char* reward;  // the --platform answer ("" for the default)
        const char* close;   // how the player closes the notice
        int result;          // the reward result afterwards
        int notifications;   // after registering
        const char* line;    // the second line of the notice
    };
    const std::vector<Case> cases = {
        {"", "press text=OK", 1, 1, "You get the reward anyway."},
        {"ok", "key back", 1, 1, "You get the reward anyway."},
        {"fail", "press text=OK", -1, 1, "No reward this time."},
        {"none", "press text=OK", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reward) + " / " + c.close);
        ZonAdManager::releaseInstance();
        engine::LaunchOptions::instance().platform.clear();
        if (*c.reward) answer("reward", c.reward);
        auto* screen = new RewardWatcher();
        ZonAdManager::getInstance()->addAListener(screen);
        ZonAdManager::getInstance()->setRewardTag(18);

        PlatformHandler::showRewardAd();
        ASSERT_TRUE(script("wait 0.2"));
        ASSERT_EQ(panels().size(), 1u);
        auto* notice = dynamic_cast<DesktopNoticePanel*>(panels().front());
        ASSERT_NE(notice, nullptr);
        std::string message = notice->getMessageLabel()->getString();
        EXPECT_EQ(message.find("There are no video ads on the desktop."), 0u) << message;
        if (*c.line)
            EXPECT_NE(message.find(c.line), std::string::npos) << message;
        else
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_EQ(ZonAdManager::getInstance()->getRewardResult(), 0) << "answered too early";

        ASSERT_TRUE(script(std::string(c.close) + "\nwait 0.2"));
        EXPECT_TRUE(panels().empty());
        EXPECT_EQ(ZonAdManager::getInstance()->getRewardResult(), c.result);
        EXPECT_EQ(screen->calls - 1, c.notifications);
        ZonAdManager::getInstance()->removeAListener(screen);
        screen->release();
    }
    EXPECT_EQ(countOf(requests(), "showRewardAd"), 4);
}

// In a window the store pages say they are not available here; headless they only record.
TEST_F(DesktopDialogsTest, RateAndMoreGamesSayThePageIsNotAvailableInAWindow) {
    PlatformHandler::rateGame();
    frames(2);
    EXPECT_TRUE(panels().empty());

    WindowApp app;
    for (auto open : {PlatformHandler::rateGame, PlatformHandler::showMoreGame}) {
        open();
        ASSERT_TRUE(script("wait 0.2"));
        EXPECT_TRUE(visible("text=This page is not available on the desktop."));
        ASSERT_TRUE(script("press text=OK\nwait 0.2"));
        EXPECT_TRUE(panels().empty());
    }
    std::vector<std::string> seen = requests();
    EXPECT_EQ(countOf(seen, "rateGame"), 2);
    EXPECT_EQ(countOf(seen, "showMoreGame"), 1);
}

}  // namespace
