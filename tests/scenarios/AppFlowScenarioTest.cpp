// Every change of screen the app makes, under scripts: single player and two players with and
// without a saved game (continue, renew, the back key on the dialog), home from the result
// panel, and back from the game with the game stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/scenarios/AppFixture.h"

namespace {

// A tap on board cell (x, y), y from the top, through the board picture.
std::string cell(int x, int y) {
    char line[80];
    std::snprintf(line, sizeof line, "press frame=game_grid.png at=%.3f,%.3f\n",
                  0.501 + (x - 6) * 0.068, 0.499 + (6 - y) * 0.068);
    return line;
}

// One stone of the person, then the primary AI's answer.
std::string moveAgainstAi(int x, int y) {
    return cell(x, y) + "sync\nwait 2.3\n";
}

double moves(const Json& dump) {
    const Json* board = findBy(dump["scene"], "type", "GameBoard");
    return board ? (*board)["moves"].number : -1;
}

std::string sceneOf(const Json& dump) {
    return dump["scene"]["type"].text;
}

// The values the banner calls were made with since the last dump, in order.
std::vector<std::string> bannerCalls(const Json& dump) {
    std::vector<std::string> values;
    for (const Json& e : dump["events"].items)
        if (e["kind"].text == "platform" && e["call"].text == "setBannerAdVisible")
            values.push_back(e["args"].items.empty() ? "?" : e["args"].items[0].text);
    return values;
}

class AppFlowScenarioTest : public AppFixture {};

TEST_F(AppFlowScenarioTest, SinglePlayerThroughTheSettingsThenBackStoresItAndContinueOrRenew) {
    std::string err;
    // No saved game: the settings panel, whose OK opens the game; back stores the game.
    ASSERT_EQ(runApp("wait 0.1\npress name=menu single\nwait 0.3\ndump settings.json\n"
                     "press text=Start\nwait 0.5\ndump game.json\n" +
                         moveAgainstAi(6, 6) + moveAgainstAi(7, 7) +
                         "dump played.json\nkey back\nwait 0.2\ndump left.json\n"
                         // A saved game: the dialog; continue brings it back.
                         "press name=menu single\nwait 0.3\ndump ask.json\n"
                         "press text=Continue\nwait 0.5\ndump continued.json\n",
                     err, "--lang en --platform splash=0"),
              0)
        << err;
    EXPECT_NE(panelOn(dump("settings.json")["scene"], "SettingPanel"), nullptr);
    Json game = dump("game.json");
    EXPECT_EQ(sceneOf(game), "GameScene");
    EXPECT_EQ(moves(game), 0);
    EXPECT_EQ(eventCount(game, "platform", "setBannerAdVisible"), 1);
    EXPECT_EQ(moves(dump("played.json")), 4);
    Json left = dump("left.json");
    EXPECT_EQ(sceneOf(left), "MenuScene");
    EXPECT_FALSE(storedString(kSingleRecordKey).empty());
    Json ask = dump("ask.json");
    const Json* dialog = panelOn(ask["scene"], "ConfirmPanel");
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(findBy(*dialog, "text", "You have an unfinished game. Continue it?"), nullptr);
    Json continued = dump("continued.json");
    EXPECT_EQ(sceneOf(continued), "GameScene");
    EXPECT_EQ(moves(continued), 4);

    // Renew discards the saved game, then the settings panel starts a fresh one; the back
    // key on the dialog counts as renew.
    for (const char* answer : {"press text=New Game\n", "key back\n"}) {
        SCOPED_TRACE(answer);
        ASSERT_EQ(std::system(("rm -rf '" + dir + "/data'").c_str()), 0);
        ASSERT_EQ(runApp("wait 0.1\npress name=menu single\nwait 0.3\npress text=Start\n"
                         "wait 0.5\n" +
                             moveAgainstAi(6, 6) +
                             "key back\nwait 0.2\npress name=menu single\nwait 0.3\n" + answer +
                             "wait 0.4\ndump renewed.json\npress text=Start\nwait 0.5\n"
                             "dump fresh.json\n",
                         err, "--lang en --platform splash=0"),
                  0)
            << err;
        Json renewed = dump("renewed.json");
        EXPECT_EQ(sceneOf(renewed), "MenuScene");
        EXPECT_EQ(panelOn(renewed["scene"], "ConfirmPanel"), nullptr);
        EXPECT_NE(panelOn(renewed["scene"], "SettingPanel"), nullptr);
        EXPECT_TRUE(storedString(kSingleRecordKey).empty());
        EXPECT_EQ(moves(dump("fresh.json")), 0);
    }
}

TEST_F(AppFlowScenarioTest, TwoPlayersStartAtOnceAndASavedGameIsContinuedOrRenewedWithoutSettings) {
    std::string err;
    ASSERT_EQ(runApp("wait 0.1\npress name=menu double\nwait 0.5\ndump game.json\n" + cell(6, 6) +
                         cell(0, 0) + cell(7, 6) +
                         "wait 0.2\nkey back\nwait 0.2\ndump left.json\n"
                         "press name=menu double\nwait 0.3\ndump ask.json\n"
                         "press text=Continue\nwait 0.5\ndump continued.json\n"
                         "key back\nwait 0.2\npress name=menu double\nwait 0.3\n"
                         "press text=New Game\nwait 0.5\ndump renewed.json\n",
                     err, "--lang en --platform splash=0"),
              0)
        << err;
    Json game = dump("game.json");
    EXPECT_EQ(sceneOf(game), "GameScene");
    EXPECT_EQ(panelOn(game["scene"], "SettingPanel"), nullptr);
    EXPECT_EQ(sceneOf(dump("left.json")), "MenuScene");
    EXPECT_NE(panelOn(dump("ask.json")["scene"], "ConfirmPanel"), nullptr);
    Json continued = dump("continued.json");
    EXPECT_EQ(sceneOf(continued), "GameScene");
    EXPECT_EQ(moves(continued), 3);
    Json renewed = dump("renewed.json");
    EXPECT_EQ(sceneOf(renewed), "GameScene");
    EXPECT_EQ(moves(renewed), 0);
    EXPECT_EQ(panelOn(renewed["scene"], "SettingPanel"), nullptr);
}

TEST_F(AppFlowScenarioTest, TheBackKeyOnTheTwoPlayerDialogRenewsAndStartsAtOnce) {
    std::string err;
    // A saved two-player game (a game is kept from its second stone on).
    ASSERT_EQ(runApp("wait 0.1\npress name=menu double\nwait 0.5\n" + cell(6, 6) + cell(0, 0) +
                         "wait 0.2\nkey back\nwait 0.2\npress name=menu double\nwait 0.3\n"
                         "dump ask.json\nkey back\nwait 0.5\ndump renewed.json\n",
                     err, "--lang en --platform splash=0"),
              0)
        << err;
    EXPECT_NE(panelOn(dump("ask.json")["scene"], "ConfirmPanel"), nullptr);
    // Back on the two-player dialog renews: the saved game is gone and a fresh one starts.
    Json renewed = dump("renewed.json");
    EXPECT_EQ(sceneOf(renewed), "GameScene");
    EXPECT_EQ(moves(renewed), 0);
    EXPECT_TRUE(storedString(kDoubleRecordKey).empty());
}

TEST_F(AppFlowScenarioTest, HomeFromTheResultPanelOpensTheMenuAndTheFinishedGameIsNotKept) {
    std::string err;
    std::string script = "wait 0.1\npress name=menu double\nwait 0.5\n";
    for (int i = 0; i < 4; ++i) script += cell(4 + i, 6) + cell(0, i);
    script += cell(8, 6) +
              "wait 4.0\ndump result.json\npress frame=icon_home.png\nwait 0.5\n"
              "dump home.json\npress name=menu double\nwait 0.5\ndump again.json\n";
    ASSERT_EQ(runApp(script, err, "--lang en --platform splash=0"), 0) << err;
    EXPECT_NE(panelOn(dump("result.json")["scene"], "GameOverPanel"), nullptr);
    Json home = dump("home.json");
    EXPECT_EQ(sceneOf(home), "MenuScene");
    EXPECT_EQ(eventCount(home, "platform", "setBannerAdVisible"), 1);
    // No dialog: the finished game left nothing to continue.
    Json again = dump("again.json");
    EXPECT_EQ(sceneOf(again), "GameScene");
    EXPECT_EQ(moves(again), 0);
}

// The banner belongs to the game screen: each scene says so as it comes on the stage (the
// splash says nothing, the menu hides it, the game shows it), whichever way it was reached.
TEST_F(AppFlowScenarioTest, EachSceneSetsTheBannerAsItEnters) {
    std::string script =
        "wait 1.0\ndump splash.json\nwait 3.0\ndump menu.json\n"
        "press name=menu double\nwait 0.5\ndump game.json\n"
        "key back\nwait 0.3\ndump back.json\n"
        "press name=menu double\nwait 0.5\n";
    for (int i = 0; i < 4; ++i) script += cell(4 + i, 6) + cell(0, i);
    script += cell(8, 6) +
              "wait 4.0\ndump result.json\npress frame=icon_home.png\nwait 0.5\n"
              "dump home.json\n";
    std::string err;
    ASSERT_EQ(runApp(script, err, "--lang en --platform splash=1"), 0) << err;
    using Calls = std::vector<std::string>;
    EXPECT_EQ(sceneOf(dump("splash.json")), "SplashScene");
    EXPECT_EQ(bannerCalls(dump("splash.json")), Calls{});
    EXPECT_EQ(bannerCalls(dump("menu.json")), Calls{"0"});
    EXPECT_EQ(bannerCalls(dump("game.json")), Calls{"1"});
    EXPECT_EQ(bannerCalls(dump("back.json")), Calls{"0"});
    Json result = dump("result.json");
    EXPECT_NE(panelOn(result["scene"], "GameOverPanel"), nullptr);
    EXPECT_EQ(bannerCalls(result), Calls{"1"});
    Json home = dump("home.json");
    EXPECT_EQ(sceneOf(home), "MenuScene");
    EXPECT_EQ(bannerCalls(home), Calls{"0"});
}

}  // namespace
