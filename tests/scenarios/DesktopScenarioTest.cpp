// The desktop's additions in the whole program, under scripts: a game played by keys, undo
// and restart by keys under the buttons' rules, the focus ring through the menu and the
// settings dialog, the board coordinates kept across a restart, and the window's keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenarios/AppFixture.h"

namespace {

class DesktopScenarioTest : public AppFixture {
  protected:
    // The node the focus ring is on, or null.
    static const Json* focusedIn(const Json& node) {
        if (node["focused"].flag) return &node;
        for (const Json& child : node["children"].items)
            if (const Json* found = focusedIn(child)) return found;
        return nullptr;
    }
    // What names a focused stop for a person: its name, else the first text inside it.
    static std::string describe(const Json* node) {
        if (!node) return "(none)";
        if (!(*node)["name"].text.empty()) return (*node)["name"].text;
        std::vector<const Json*> labels;
        collect(*node, "Label", labels);
        return labels.empty() ? (*node)["type"].text : labels[0]->text;
    }
    static const Json& board(const Json& dump) {
        std::vector<const Json*> boards;
        collect(dump["scene"], "GameBoard", boards);
        static const Json none;
        return boards.empty() ? none : *boards[0];
    }
    static int sounds(const Json& dump, const std::string& file) {
        int n = 0;
        for (const Json& e : dump["events"].items)
            if (e["kind"].text == "sound" && e["call"].text == "playEffect" &&
                !e["args"].items.empty() && e["args"].items[0].text == file)
                ++n;
        return n;
    }
    std::string history() { return readFile(dir + "/data/history.txt"); }
};

// Black down column g from the centre, white beside it on f: the cursor starts each turn on
// the last stone, so one step (and one up for black) reaches the next cell.
const char* const kFiveByKeys =
    "wait 1\n"
    "key enter\n"                                       // g7 from the centre
    "key left\nkey enter\n"                             // f7
    "key right\nkey up\nkey enter\n"                    // g8
    "key left\nkey enter\n"                             // f8
    "key right\nkey up\nkey enter\n"                    // g9
    "key enter\n"                                       // white on g9: taken, refused
    "key left\nkey enter\n"                             // f9
    "key right\nkey up\nkey enter\n"                    // g10
    "key left\nkey enter\n"                             // f10
    "key right\nkey up\ndump before.json\nkey space\n"  // g11: five
    "wait 0.2\nkey ctrl+c\ndump five.json\n";

TEST_F(DesktopScenarioTest, AWholeGameByKeysEndsInFiveAndGoesToTheHistory) {
    std::string err;
    ASSERT_EQ(runApp(kFiveByKeys, err, "--lang en --game double"), 0) << err;
    Json before = dump("before.json");
    const Json& b = board(before);
    EXPECT_EQ(b["moves"].number, 8);
    EXPECT_TRUE(b["cursorShown"].flag);
    EXPECT_EQ(b["cursor"][0].number, 6);
    EXPECT_EQ(b["cursor"][1].number, 2);
    ASSERT_NE(focusedIn(before["scene"]), nullptr);
    EXPECT_EQ((*focusedIn(before["scene"]))["type"].text, "GameBoard");
    // Every stone sounded as a finger's would, and the taken cell was refused as a finger is.
    EXPECT_EQ(sounds(before, "sound/effect_put.wav"), 8);
    EXPECT_EQ(sounds(before, "sound/effect_wrong.wav"), 1);

    Json five = dump("five.json");
    EXPECT_EQ(board(five)["state"].number, 3);  // five in a row
    EXPECT_EQ(board(five)["moves"].number, 9);
    EXPECT_FALSE(board(five)["cursorShown"].flag);
    int copies = 0;
    for (const Json& e : five["events"].items)
        if (e["kind"].text == "clipboard" && e["call"].text == "setText") {
            ++copies;
            EXPECT_EQ(e["args"][0].text, "g7 f7 g8 f8 g9 f9 g10 f10 g11");
        }
    EXPECT_EQ(copies, 1);
    const std::string lines = history();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    EXPECT_NE(lines.find(" type=double "), std::string::npos) << lines;
    EXPECT_NE(lines.find(" result=black-five moves=9 g7 f7 g8 f8 g9 f9 g10 f10 g11 crc="),
              std::string::npos)
        << lines;
}

TEST_F(DesktopScenarioTest, QuittingDuringTheFivesShowKeepsTheHistoryLineAndNoFinishedGame) {
    // Ctrl+Q in the five's own frame, while the result is being made ahead (half a second
    // in), and over the result: each time the game is in the history and not stored to be
    // continued.
    std::string untilFive(kFiveByKeys);
    untilFive = untilFive.substr(0, untilFive.find("key space\n") + 10);
    const char* const quits[] = {"key ctrl+q\n", "wait 0.5\nkey ctrl+q\n", "wait 4\nkey ctrl+q\n"};
    int games = 0;
    for (const char* quit : quits) {
        SCOPED_TRACE(quit);
        std::string err;
        ASSERT_EQ(runApp(untilFive + quit, err, "--lang en --game double"), 0) << err;
        ++games;
        const std::string lines = history();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), games) << lines;
        EXPECT_EQ(storedString(kDoubleRecordKey), "") << settingsText();
    }
}

TEST_F(DesktopScenarioTest, UndoAndRestartByKeysDoNothingWhileTheirButtonsAreOff) {
    std::string err;
    // The person is black and opens against the simple AI; three undo points to start with.
    const char* script =
        "wait 1\nkey enter\nwait 0.2\n"
        "key ctrl+z\nkey ctrl+n\ndump ai_turn.json\n"  // the AI is to move: both buttons off
        "sync\nwait 2.5\nsync\nwait 0.2\ndump answered.json\n"
        "key ctrl+z\nwait 0.2\ndump undone.json\n"
        "key enter\nsync\nwait 2.5\nsync\nwait 0.2\n"
        "key ctrl+n\nwait 0.5\ndump restarted.json\n";
    ASSERT_EQ(runApp(script, err, "--lang en --game single"), 0) << err;
    Json aiTurn = dump("ai_turn.json");
    EXPECT_EQ(board(aiTurn)["moves"].number, 1);
    EXPECT_TRUE(board(aiTurn)["aiTurn"].flag);
    EXPECT_FALSE((*findNamed(aiTurn["scene"], "undo button"))["enabled"].flag);
    EXPECT_EQ((*findNamed(aiTurn["scene"], "badge label"))["text"].text, "3");
    // The badge greys out with its button, and comes back green with it.
    EXPECT_EQ((*findNamed(aiTurn["scene"], "undo badge"))["color"][1].number, 150);
    Json answered = dump("answered.json");
    ASSERT_EQ(board(answered)["moves"].number, 2);
    ASSERT_FALSE(board(answered)["aiTurn"].flag);
    EXPECT_TRUE((*findNamed(answered["scene"], "undo button"))["enabled"].flag);
    EXPECT_EQ((*findNamed(answered["scene"], "undo badge"))["color"][1].number, 210);
    // With the buttons on again, the keys do what the taps do: two stones back, a point spent.
    Json undone = dump("undone.json");
    EXPECT_EQ(board(undone)["moves"].number, 0);
    EXPECT_EQ((*findNamed(undone["scene"], "badge label"))["text"].text, "2");
    EXPECT_EQ(sounds(undone, "sound/effect_undo.mp3"), 1);
    Json restarted = dump("restarted.json");
    EXPECT_EQ(board(restarted)["moves"].number, 0);
    EXPECT_EQ(board(restarted)["state"].number, 2);
    EXPECT_EQ(history(), "");  // a restarted game is abandoned, not finished
}

TEST_F(DesktopScenarioTest, TheFocusRingGoesThroughTheMenuAndTheSettingsDialog) {
    // First the order: Tab round the menu; then, in a second run, the first stop's Enter
    // and Tab round the settings dialog it opens.
    std::string script = "wait 0.2\n";
    for (int i = 0; i < 6; ++i) script += "key tab\ndump menu" + std::to_string(i) + ".json\n";
    std::string err;
    ASSERT_EQ(runApp(script, err, "--lang en"), 0) << err;
    std::vector<std::string> menu;
    for (int i = 0; i < 6; ++i)
        menu.push_back(describe(focusedIn(dump("menu" + std::to_string(i) + ".json")["scene"])));
    // Top to bottom, left to right, and round again after the bottom row.
    EXPECT_EQ(menu[0], "menu single") << ::testing::PrintToString(menu);
    EXPECT_EQ(menu[1], "menu double");
    EXPECT_EQ(std::count(menu.begin(), menu.end(), "menu single"), 2)
        << ::testing::PrintToString(menu);

    script = "wait 0.2\nkey tab\nkey enter\nwait 0.5\n";
    const int kDialogTabs = 14;
    for (int i = 0; i < kDialogTabs; ++i)
        script += "key tab\ndump dialog" + std::to_string(i) + ".json\n";
    ASSERT_EQ(runApp(script, err, "--lang en"), 0) << err;
    std::vector<std::string> dialog;
    for (int i = 0; i < kDialogTabs; ++i) {
        Json d = dump("dialog" + std::to_string(i) + ".json");
        ASSERT_NE(panelOn(d["scene"], "SettingPanel"), nullptr) << i;
        // Only the dialog's stops while it shows.
        EXPECT_NE(focusedIn(*panelOn(d["scene"], "SettingPanel")), nullptr) << i;
        dialog.push_back(describe(focusedIn(d["scene"])));
    }
    const std::vector<std::string> order = {
        "setting close",        "setting_difficulty 0",  "setting_difficulty 1",
        "setting_difficulty 2", "setting_chess_color 0", "setting_chess_color 1",
        "setting_order 0",      "setting_order 1",       "setting_order 2",
        "setting ok",           "setting close"};
    ASSERT_EQ(std::vector<std::string>(dialog.begin(), dialog.begin() + 11), order)
        << ::testing::PrintToString(dialog);

    // Then by keys alone: the hard level and white chosen, the game opened by the dialog's OK.
    script = "wait 0.2\nkey tab\nkey enter\nwait 0.5\n";
    for (int i = 0; i < 4; ++i) script += "key tab\n";     // setting_difficulty 2
    script += "key enter\nkey tab\nkey tab\nkey space\n";  // setting_chess_color 1
    for (int i = 0; i < 4; ++i) script += "key tab\n";     // setting ok
    script += "key enter\nwait 0.5\ndump game.json\n";
    ASSERT_EQ(runApp(script, err, "--lang en"), 0) << err;
    EXPECT_EQ(storedInt(kDifficultyKey), 2);
    EXPECT_EQ(storedInt(kChessColorKey), 1);
    EXPECT_EQ(dump("game.json")["scene"]["type"].text, "GameScene");
}

TEST_F(DesktopScenarioTest, CoordinatesSwitchWithCAndStaySoAfterARestart) {
    std::string err;
    ASSERT_EQ(
        runApp("wait 0.5\ndump off.json\nkey c\ndump on.json\n", err, "--lang en --game double"), 0)
        << err;
    Json off = dump("off.json");
    EXPECT_FALSE(board(off)["coordinates"].flag);
    EXPECT_FALSE((*findNamed(off["scene"], "coordinates"))["visible"].flag);
    Json on = dump("on.json");
    EXPECT_TRUE((*findNamed(on["scene"], "coordinates"))["visible"].flag);
    // a-m under the columns, 1-13 beside the rows, 1 at the bottom.
    const Json* a = findNamed(on["scene"], "coordinate a");
    const Json* m = findNamed(on["scene"], "coordinate m");
    const Json* one = findNamed(on["scene"], "coordinate 1");
    const Json* thirteen = findNamed(on["scene"], "coordinate 13");
    ASSERT_TRUE(a && m && one && thirteen);
    EXPECT_EQ((*a)["text"].text, "a");
    EXPECT_EQ((*thirteen)["text"].text, "13");
    EXPECT_LT((*a)["box"][0].number, (*m)["box"][0].number);
    EXPECT_LT((*one)["box"][1].number, (*thirteen)["box"][1].number);
    EXPECT_LT((*a)["box"][1].number, (*one)["box"][1].number);  // the letters are lowest

    ASSERT_EQ(runApp("wait 0.5\ndump again.json\nkey c\n", err, "--lang en --game double"), 0)
        << err;
    EXPECT_TRUE(board(dump("again.json"))["coordinates"].flag);
    ASSERT_EQ(runApp("wait 0.5\ndump third.json\n", err, "--lang en --game double"), 0) << err;
    EXPECT_FALSE(board(dump("third.json"))["coordinates"].flag);
}

TEST_F(DesktopScenarioTest, FullscreenKeysAreRememberedAndCtrlQKeepsTheGameAndQuits) {
    std::string err;
    ASSERT_EQ(runApp("wait 1\nkey f11\ndump full.json\nkey alt+enter\nkey f11\n"
                     "key enter\nkey left\nkey enter\nkey ctrl+q\ndump never.json\n",
                     err, "--lang en --game double"),
              0)
        << err;
    Json full = dump("full.json");
    EXPECT_EQ(eventCount(full, "window", "setFullscreen"), 1);
    EXPECT_EQ(board(full)["moves"].number, 0);  // the game never saw F11
    // Ctrl+Q ended the script at its line, with the settings written: fullscreen on again,
    // and the game of two stones stored as leaving it would.
    EXPECT_EQ(readFile(dir + "/never.json"), "");
    const std::string stored = settingsText();
    size_t key = stored.find("<key>desktop_fullscreen</key>");
    ASSERT_NE(key, std::string::npos) << stored;
    EXPECT_EQ(stored.find_first_not_of(" \t\n", key + 29), stored.find("<true />", key)) << stored;
    EXPECT_EQ(storedString(kDoubleRecordKey).empty(), false) << settingsText();
}

}  // namespace

namespace {

TEST_F(DesktopScenarioTest, CtrlQWhileTheAIThinksEndsCleanly) {
    // The person is white against the hard AI, which opens: its search runs at the quit, and
    // its answer must land before the engine goes (a sanitizer run sees it otherwise).
    std::string err;
    ASSERT_EQ(runApp("wait 0.2\nkey tab\nkey enter\nwait 0.5\n"
                     "key tab\nkey tab\nkey tab\nkey tab\nkey space\n"  // hard
                     "key tab\nkey tab\nkey space\n"                    // white
                     "key tab\nkey tab\nkey tab\nkey tab\nkey enter\nwait 0.5\nkey ctrl+q\n",
                     err, "--lang en"),
              0)
        << err;
    EXPECT_EQ(storedInt(kChessColorKey), 1);
    EXPECT_EQ(storedInt(kDifficultyKey), 2);
    EXPECT_NE(err.find("the game quit"), std::string::npos) << err;
}

}  // namespace
