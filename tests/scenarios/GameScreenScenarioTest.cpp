// The game screen under scripts (tessel --game): a game won by taps against the primary AI
// with its banner, result panel and restart; undo points spent to zero and the rewarded
// advertisement's three outcomes; the sound switch; leaving with back and the stored game on
// the board when the screen opens again.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

class GameScreenScenarioTest : public ScenarioFixture {
  protected:
    // tessel --headless --game TYPE on a script of this folder, in the test's folder and
    // with its data directory (kept between runs of one test).
    // A script name without a folder is one of this folder's; with one, it is taken as it is.
    int runGame(const std::string& script, const std::string& type, std::string& err,
                const std::string& options = "", const std::string& seed = "7") {
        const std::string path =
            script.find('/') == std::string::npos ? SCENARIO_DIR + ("/" + script) : script;
        std::string cmd = "cd '" + dir + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                          "SDL_NO_SIGNAL_HANDLERS=1 '" + TESSEL_BINARY + "' --headless --game " +
                          type + " --lang en " + options + " --seed " + seed + " --data-dir '" +
                          dir + "/data' --script '" + path + "' 2> '" + dir + "/err.txt'";
        int status = std::system(cmd.c_str());
        err = readFile(dir + "/err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string settingsFile() { return readFile(dir + "/data/settings.plist"); }
    // A settings store from an earlier run: the person's colour, who moves first, and the
    // two-player record.
    void writeSettings(int color, int order, const std::string& doubleRecord) {
        std::string cmd = "mkdir -p '" + dir + "/data'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::ofstream(dir + "/data/settings.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            << "<key>isHavaSaveFileXml_tessel</key><integer>1</integer>"
            << "<key>dakhfdjaklhgfajkdejx</key><integer>" << color << "</integer>"
            << "<key>dgkgkmqdola45mcza2d</key><integer>" << order << "</integer>"
            << "<key>kdjaedlkdfajkldkemnm</key><string>" << doubleRecord << "</string>"
            << "</dict></plist>\n";
    }
};

const Json* board(const Json& dump) {
    return findBy(dump["scene"], "type", "GameBoard");
}

const Json* named(const Json& dump, const std::string& name) {
    return findNamed(dump["scene"], name);
}

// A node of the running scene itself (the banner, a panel), by type or frame.
const Json* onScene(const Json& dump, const std::string& key, const std::string& value) {
    for (const Json& child : dump["scene"]["children"].items)
        if (child[key].text == value) return &child;
    return nullptr;
}

std::string firstText(const Json& node) {
    if (!node["text"].text.empty()) return node["text"].text;
    for (const Json& child : node["children"].items) {
        std::string t = firstText(child);
        if (!t.empty()) return t;
    }
    return "";
}

int played(const Json& dump, const std::string& file) {
    int n = 0;
    for (const Json& e : dump["events"].items)
        if (e["kind"].text == "sound" && e["call"].text == "playEffect" &&
            !e["args"].items.empty() && e["args"].items[0].text.size() >= file.size() &&
            e["args"].items[0].text.compare(e["args"].items[0].text.size() - file.size(),
                                            file.size(), file) == 0)
            ++n;
    return n;
}

int platformCalls(const Json& dump, const std::string& call) {
    int n = 0;
    for (const Json& e : dump["events"].items)
        if (e["kind"].text == "platform" && e["call"].text == call) ++n;
    return n;
}

bool enabled(const Json& dump, const std::string& button) {
    const Json* b = named(dump, button);
    return b && (*b)["enabled"].flag;
}

std::string badge(const Json& dump) {
    const Json* label = named(dump, "badge label");
    return label ? (*label)["text"].text : "?";
}

// The stone picture at each occupied place of the board ("x,y" of the stone in the board
// picture -> "black_chess.png" or "white_chess.png").
std::map<std::string, std::string> stones(const Json& dump) {
    std::vector<const Json*> found;
    std::function<void(const Json&)> walk = [&](const Json& node) {
        if (node["type"].text == "Chess") found.push_back(&node);
        for (const Json& child : node["children"].items) walk(child);
    };
    walk(dump["scene"]);
    std::map<std::string, std::string> out;
    for (const Json* stone : found) {
        std::string picture;
        for (const Json& child : (*stone)["children"].items)
            if (child["frame"].text == "black_chess.png" ||
                child["frame"].text == "white_chess.png")
                picture = child["frame"].text;
        out[std::to_string(static_cast<int>((*stone)["position"][0].number)) + "," +
            std::to_string(static_cast<int>((*stone)["position"][1].number))] = picture;
    }
    return out;
}

// Every effect the dump's events asked for that did not get a channel (its id is 0).
int droppedEffects(const Json& dump) {
    int n = 0;
    for (const Json& e : dump["events"].items)
        if (e["kind"].text == "sound" && e["call"].text == "playEffect")
            for (const Json& arg : e["args"].items)
                if (arg.text == "id=0") ++n;
    return n;
}

// A press on cell (x, y) of the board picture (712 units a side), y from the top, and the
// frames to let it land.
std::string pressCell(int x, int y) {
    const float size = 712.0f;
    const float s = size * 0.068f;
    const float px = static_cast<float>(0.025 * size + static_cast<double>((x + 1) * s));
    const float py = static_cast<float>(0.975 * size - static_cast<double>((y + 1) * s));
    char line[96];
    std::snprintf(line, sizeof line, "press frame=game_grid.png at=%.5f,%.5f\nwait 0.1\n",
                  px / size, py / size);
    return line;
}

TEST_F(GameScreenScenarioTest, AGameWonByTapsShowsTheBannerThenTheResultAndRestarts) {
    std::string err;
    ASSERT_EQ(runGame("game_win.txt", "single", err), 0) << err;

    Json start = dump("start.json");
    ASSERT_NE(board(start), nullptr);
    EXPECT_EQ((*board(start))["state"].number, 2);
    EXPECT_EQ((*board(start))["moves"].number, 0);
    EXPECT_EQ((*named(start, "clock"))["text"].text, "00:00");
    EXPECT_TRUE(enabled(start, "restart button") && enabled(start, "lose button") &&
                enabled(start, "undo button"));
    EXPECT_EQ(badge(start), "3");
    EXPECT_FALSE((*named(start, "waiting panel"))["visible"].flag);
    const double W = start["visibleSize"][0].number;
    EXPECT_NEAR((*named(start, "turn light"))["position"][0].number, 0.25 * W, 0.01);
    EXPECT_EQ(played(start, "sound/game_open.mp3"), 1);
    // The person moves first: no change of player yet.
    EXPECT_EQ(played(start, "sound/change_player.wav"), 0);

    Json five = dump("five.json");
    const Json* b = board(five);
    EXPECT_EQ((*b)["state"].number, 3);
    EXPECT_EQ((*b)["result"].number, 2);
    const Json* banner = onScene(five, "frame", "fir_bg.png");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ((*banner)["z"].number, 99);
    EXPECT_EQ(firstText(*banner), "Five in a Row!");
    EXPECT_EQ(played(five, "sound/effect_fir.mp3"), 1);
    EXPECT_GT(played(five, "sound/change_player.wav"), 0);
    EXPECT_FALSE(enabled(five, "restart button"));

    Json over = dump("over.json");
    EXPECT_EQ((*board(over))["state"].number, 4);
    EXPECT_EQ(onScene(over, "frame", "fir_bg.png"), nullptr);
    const Json* result = onScene(over, "type", "GameOverPanel");
    ASSERT_NE(result, nullptr);
    EXPECT_NE(findBy(*result, "text", "Black Wins"), nullptr);
    EXPECT_EQ(played(over, "sound/game_over.mp3"), 1);
    EXPECT_FALSE(enabled(over, "undo button"));
    // A finished game is not kept: the single-player slot is empty.
    EXPECT_NE(settingsFile().find("<key>ajadyhgerjhacjskkdsds</key>\n\t\t<string />"),
              std::string::npos);

    Json restarted = dump("restarted.json");
    EXPECT_EQ(onScene(restarted, "type", "GameOverPanel"), nullptr);
    EXPECT_EQ((*board(restarted))["state"].number, 2);
    EXPECT_EQ((*board(restarted))["moves"].number, 0);
    EXPECT_TRUE(enabled(restarted, "restart button"));
}

TEST_F(GameScreenScenarioTest, UndoPointsRunOutAndTheAdvertisementBringsThreeOnlyWhenWatched) {
    struct Case {
        const char* reward;
        const char* badgeAfter;
    };
    for (const Case& c : {Case{"ok", "3"}, Case{"fail", "AD"}, Case{"none", "AD"}}) {
        SCOPED_TRACE(c.reward);
        std::string cmd = "rm -rf '" + dir + "/data'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::string err;
        ASSERT_EQ(runGame("game_undo_points.txt", "single", err,
                          std::string("--platform reward=") + c.reward),
                  0)
            << err;
        Json first = dump("undo1.json");
        EXPECT_EQ((*board(first))["moves"].number, 0);
        EXPECT_EQ(badge(first), "2");
        EXPECT_EQ(played(first, "sound/effect_undo.mp3"), 1);
        // After an undo the button stays enabled even with no move to take back.
        EXPECT_TRUE(enabled(first, "undo button"));

        Json spent = dump("undo3.json");
        EXPECT_EQ(badge(spent), "AD");
        const Json* dot = named(spent, "undo badge");
        EXPECT_EQ((*dot)["color"][0].number, 254);
        EXPECT_EQ((*dot)["color"][1].number, 183);

        Json asked = dump("asked.json");
        const Json* confirm = onScene(asked, "type", "ConfirmPanel");
        ASSERT_NE(confirm, nullptr);
        EXPECT_NE(findBy(*confirm, "text", "No undos left. Watch a short video to get 3 more?"),
                  nullptr);
        EXPECT_EQ(played(asked, "sound/effect_undo.mp3"), 0);
        EXPECT_EQ((*board(asked))["moves"].number, 0);

        Json rewarded = dump("rewarded.json");
        EXPECT_EQ(platformCalls(rewarded, "showRewardAd"), 1);
        EXPECT_EQ(badge(rewarded), c.badgeAfter);
        EXPECT_EQ((*named(rewarded, "undo badge"))["color"][0].number,
                  std::string(c.badgeAfter) == "3" ? 24 : 254);
        std::string stored = std::string("<key>djhakfeudjdhjfdahfjepint</key>\n\t\t<integer>") +
                             (std::string(c.badgeAfter) == "3" ? "3" : "0") + "</integer>";
        EXPECT_NE(settingsFile().find(stored), std::string::npos);
    }
}

TEST_F(GameScreenScenarioTest, TheSoundSwitchSilencesTheEffectsAndIsStored) {
    std::string err;
    ASSERT_EQ(runGame("game_sound.txt", "single", err), 0) << err;
    Json off = dump("off.json");
    EXPECT_EQ((*named(off, "sound toggle"))["selectedIndex"].number, 1);
    EXPECT_EQ(played(off, "sound/effect_button.wav"), 1);
    Json silent = dump("silent.json");
    EXPECT_EQ((*board(silent))["moves"].number, 2);
    EXPECT_EQ(played(silent, "sound/effect_put.wav"), 0);
    EXPECT_EQ(played(silent, "sound/change_player.wav"), 0);
    Json on = dump("on.json");
    EXPECT_EQ((*named(on, "sound toggle"))["selectedIndex"].number, 0);
    EXPECT_EQ(played(on, "sound/effect_put.wav"), 1);
    EXPECT_EQ((*named(dump("final.json"), "sound toggle"))["selectedIndex"].number, 1);
    // The switch was stored when it changed: the screen opens with it off next time.
    ASSERT_EQ(runGame("game_return.txt", "single", err), 0) << err;
    Json again = dump("returned.json");
    EXPECT_EQ((*named(again, "sound toggle"))["selectedIndex"].number, 1);
    EXPECT_EQ(played(again, "sound/game_open.mp3"), 0);
}

TEST_F(GameScreenScenarioTest, BackStoresTheGameAndTheScreenOpensWithItAgain) {
    std::string err;
    ASSERT_EQ(runGame("game_leave.txt", "single", err), 0) << err;
    Json left = dump("left.json");
    const std::string record = (*board(left))["record"].text;
    ASSERT_EQ((*board(left))["moves"].number, 4);
    EXPECT_NE(settingsFile().find("<string>" + record + "</string>"), std::string::npos) << record;

    ASSERT_EQ(runGame("game_return.txt", "single", err), 0) << err;
    Json back = dump("returned.json");
    EXPECT_EQ((*board(back))["record"].text, record);
    EXPECT_EQ((*board(back))["state"].number, 2);
    EXPECT_EQ((*board(back))["currentPlayer"].number, 0);
    EXPECT_EQ((*named(back, "clock"))["text"].text, "00:00");
    // Continuing does not clear the slot; the two-player slot was never touched.
    EXPECT_NE(settingsFile().find("<string>" + record + "</string>"), std::string::npos);
    EXPECT_NE(settingsFile().find("<key>kdjaedlkdfajkldkemnm</key>\n\t\t<string />"),
              std::string::npos);
}

TEST_F(GameScreenScenarioTest, WhenTheAIOpensTheButtonsWaitAndThePanelsFollowTheFirstColour) {
    writeSettings(0, 1, "");  // the person plays black, white moves first
    std::string err;
    ASSERT_EQ(runGame("game_ai_first.txt", "single", err), 0) << err;
    Json waiting = dump("waiting.json");
    const double W = waiting["visibleSize"][0].number;
    EXPECT_TRUE((*board(waiting))["aiTurn"].flag);
    // The side that moves first (white) has the left panel, under the light.
    EXPECT_NEAR((*named(waiting, "white panel"))["position"][0].number, 0.25 * W, 0.01);
    EXPECT_NEAR((*named(waiting, "black panel"))["position"][0].number, 0.75 * W, 0.01);
    EXPECT_NEAR((*named(waiting, "turn light"))["position"][0].number, 0.25 * W, 0.01);
    EXPECT_FALSE(enabled(waiting, "restart button") || enabled(waiting, "lose button") ||
                 enabled(waiting, "undo button"));
    EXPECT_TRUE((*named(waiting, "waiting panel"))["visible"].flag);

    Json answered = dump("answered.json");
    EXPECT_EQ((*board(answered))["moves"].number, 1);
    EXPECT_FALSE((*board(answered))["aiTurn"].flag);
    EXPECT_NEAR((*named(answered, "turn light"))["position"][0].number, 0.75 * W, 0.01);
    EXPECT_EQ(played(answered, "sound/change_player.wav"), 1);
    EXPECT_EQ(played(answered, "sound/effect_put.wav"), 1);
    EXPECT_TRUE(enabled(answered, "restart button") && enabled(answered, "lose button"));
    // One move on the board: nothing to take back.
    EXPECT_FALSE(enabled(answered, "undo button"));
    EXPECT_FALSE((*named(answered, "waiting panel"))["visible"].flag);
}

TEST_F(GameScreenScenarioTest, LeavingAGameOfOneMoveClearsTheStoredRecord) {
    writeSettings(0, 0, "6|6#7|7");
    std::string err;
    ASSERT_EQ(runGame("game_one_move_back.txt", "double", err), 0) << err;
    EXPECT_EQ((*board(dump("continued.json")))["record"].text, "6|6#7|7");
    EXPECT_EQ(settingsFile().find("6|6#7|7"), std::string::npos);
    EXPECT_NE(settingsFile().find("<key>kdjaedlkdfajkldkemnm</key>\n\t\t<string />"),
              std::string::npos);
}

TEST_F(GameScreenScenarioTest, AnUndoTheBoardRefusesCostsNoPoint) {
    std::string err;
    ASSERT_EQ(runGame("game_undo_refused.txt", "single", err), 0) << err;
    Json empty = dump("empty.json");
    EXPECT_EQ(badge(empty), "3");
    EXPECT_EQ(played(empty, "sound/effect_wrong.wav"), 2);
    EXPECT_EQ(played(empty, "sound/effect_undo.mp3"), 0);
    Json thinking = dump("thinking.json");
    EXPECT_EQ((*board(thinking))["moves"].number, 1);
    EXPECT_EQ(badge(thinking), "3");
    EXPECT_EQ(played(thinking, "sound/effect_undo.mp3"), 0);
    Json undone = dump("undone.json");
    EXPECT_EQ((*board(undone))["moves"].number, 0);
    EXPECT_EQ(badge(undone), "2");
    EXPECT_EQ(played(undone, "sound/effect_undo.mp3"), 1);
    EXPECT_NE(settingsFile().find("<key>djhakfeudjdhjfdahfjepint</key>\n\t\t<integer>2</integer>"),
              std::string::npos);
}

TEST_F(GameScreenScenarioTest, RestartStartsAfreshAndResignAsksFirstThenNamesTheWinner) {
    std::string err;
    ASSERT_EQ(runGame("game_resign.txt", "single", err), 0) << err;
    EXPECT_EQ((*board(dump("played.json")))["moves"].number, 2);

    Json restarted = dump("restarted.json");
    EXPECT_EQ((*board(restarted))["state"].number, 2);
    EXPECT_EQ((*board(restarted))["moves"].number, 0);
    EXPECT_EQ(played(restarted, "sound/game_open.mp3"), 1);
    EXPECT_EQ((*named(restarted, "clock"))["text"].text, "00:00");
    EXPECT_TRUE(enabled(restarted, "lose button"));

    Json asked = dump("asked.json");
    const Json* confirm = onScene(asked, "type", "ConfirmPanel");
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(findBy(*confirm, "text", "Resign this game?"), nullptr);
    EXPECT_EQ((*board(asked))["state"].number, 2);

    // Cancel: the game goes on as it was.
    Json kept = dump("kept.json");
    EXPECT_EQ(onScene(kept, "type", "ConfirmPanel"), nullptr);
    EXPECT_EQ((*board(kept))["state"].number, 2);
    EXPECT_EQ((*board(kept))["moves"].number, 2);
    EXPECT_EQ(onScene(kept, "type", "GameOverPanel"), nullptr);

    // OK: the person (black) gives up, white wins; no winning line, and nothing is kept.
    Json resigned = dump("resigned.json");
    EXPECT_EQ((*board(resigned))["state"].number, 4);
    EXPECT_EQ((*board(resigned))["result"].number, 3);
    const Json* result = onScene(resigned, "type", "GameOverPanel");
    ASSERT_NE(result, nullptr);
    EXPECT_NE(findBy(*result, "text", "White Wins"), nullptr);
    EXPECT_EQ(onScene(resigned, "frame", "fir_bg.png"), nullptr);
    EXPECT_EQ(played(resigned, "sound/game_over.mp3"), 1);
    EXPECT_NE(settingsFile().find("<key>ajadyhgerjhacjskkdsds</key>\n\t\t<string />"),
              std::string::npos);
}

// 169 taps by two people fill the board without five: the result names a draw, and every
// one of the game's 300-odd sounds gets a channel in the headless run.
TEST_F(GameScreenScenarioTest, AFullBoardByTapsIsADrawAndEveryOneOfItsSoundsPlays) {
    // Black takes the cells where (x + 2y) / 2 is even, white the others: no five anywhere.
    std::vector<std::pair<int, int>> black, white;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) ((x + 2 * y) / 2 % 2 == 0 ? black : white).push_back({x, y});
    std::string script = "wait 0.5\n";
    for (size_t i = 0; i < black.size(); ++i) {
        script += pressCell(black[i].first, black[i].second);
        if (i < white.size()) script += pressCell(white[i].first, white[i].second);
    }
    script += "wait 0.5\ndump full.json\n";
    std::ofstream(dir + "/full.txt") << script;

    std::string err;
    ASSERT_EQ(runGame(dir + "/full.txt", "double", err), 0) << err;
    Json full = dump("full.json");
    EXPECT_EQ((*board(full))["moves"].number, 169);
    EXPECT_EQ((*board(full))["state"].number, 4);
    EXPECT_EQ((*board(full))["result"].number, 1);
    const Json* result = onScene(full, "type", "GameOverPanel");
    ASSERT_NE(result, nullptr);
    EXPECT_NE(findBy(*result, "text", "Draw"), nullptr);
    EXPECT_EQ(played(full, "sound/effect_fir.mp3"), 0);
    EXPECT_EQ(played(full, "sound/effect_put.wav"), 169);
    EXPECT_EQ(droppedEffects(full), 0);
    EXPECT_EQ(err.find("sound channels busy"), std::string::npos) << err;
}

// A game whose first move the lottery decided goes on with the same colours: the stored
// first colour is used instead of a second draw. A store without it (an older version's)
// draws again, as it always did.
TEST_F(GameScreenScenarioTest, AContinuedLotteryGameKeepsWhoMovedFirst) {
    writeSettings(0, 2, "");  // the person plays black; the lottery decides who opens
    std::string err;
    // Under seed 1 the lottery gives black: the person opens.
    ASSERT_EQ(runGame("game_lottery_play.txt", "single", err, "", "1"), 0) << err;
    Json playedGame = dump("played.json");
    const std::map<std::string, std::string> before = stones(playedGame);
    ASSERT_EQ(before.size(), 2u);
    EXPECT_FALSE((*board(playedGame))["aiTurn"].flag);
    const std::string firstKey = "<key>tessel_levelDataSingleFirstColor</key>";
    const size_t keyAt = settingsFile().find(firstKey + "\n\t\t<integer>0</integer>");
    ASSERT_NE(keyAt, std::string::npos) << settingsFile();

    // Seed 6 would give white.
    ASSERT_EQ(runGame("game_return.txt", "single", err, "", "6"), 0) << err;
    Json continued = dump("returned.json");
    EXPECT_EQ(onScene(continued, "type", "RandomColorPanel"), nullptr);
    EXPECT_EQ(stones(continued), before);
    EXPECT_EQ((*board(continued))["state"].number, 2);
    EXPECT_FALSE((*board(continued))["aiTurn"].flag);
    EXPECT_EQ((*board(continued))["record"].text, (*board(playedGame))["record"].text);

    // The same store without the key.
    std::string text = settingsFile();
    const size_t at = text.find(firstKey);
    ASSERT_NE(at, std::string::npos);
    const size_t end = text.find("</integer>", at) + std::string("</integer>").size();
    text.erase(at, end - at);
    std::ofstream(dir + "/data/settings.plist") << text;
    ASSERT_EQ(runGame("game_return.txt", "single", err, "", "6"), 0) << err;
    Json older = dump("returned.json");
    EXPECT_NE(onScene(older, "type", "RandomColorPanel"), nullptr);
    EXPECT_EQ((*board(older))["state"].number, 1);
}

}  // namespace

// Long captions (Russian, Ukrainian, Belarusian, Romanian, Italian) stay between the icon
// and the button's rounded right end instead of running over both.
TEST_F(GameScreenScenarioTest, EveryBottomButtonCaptionFitsBesideItsIcon) {
    for (const char* lang : {"en", "ru", "uk", "be", "ro", "it", "de", "fr"}) {
        std::string err;
        ASSERT_EQ(runGame("game_open.txt", "double", err, std::string("--lang ") + lang), 0) << err;
        Json open = dump("open.json");
        for (const char* name : {"restart button", "lose button", "undo button"}) {
            const Json* button = named(open, name);
            ASSERT_NE(button, nullptr) << name;
            // The normal image, its icon and its caption.
            const Json& image = (*button)["children"].items.at(0);
            const Json& icon = image["children"].items.at(0);
            const Json& caption = image["children"].items.at(1);
            const double imageLeft = image["box"][0].number, imageW = image["box"][2].number;
            const double iconRight = icon["box"][0].number + icon["box"][2].number;
            const double left = caption["box"][0].number;
            const double right = left + caption["box"][2].number;
            EXPECT_GE(left, iconRight + 0.02 * imageW) << lang << ": " << caption["text"].text;
            EXPECT_LE(right, imageLeft + 0.95 * imageW) << lang << ": " << caption["text"].text;
        }
    }
}

TEST_F(GameScreenScenarioTest, AGameNobodyTouchesRedrawsOnlyItsClockAndNeverTheWholeScreen) {
    // The clock's second is the one change on a still game: it asks for the clock's box, which
    // a window draws over the frame it keeps, never for the whole screen.
    const std::string script = dir + "/still.txt";
    std::ofstream(script) << "wait 2\ndump start.json\nwait 5\ndump end.json\n";
    std::string err;
    ASSERT_EQ(runGame(script, "single", err), 0) << err;
    Json start = dump("start.json"), end = dump("end.json");
    EXPECT_EQ(end["frames"].number - start["frames"].number, 300);
    EXPECT_EQ(end["redrawFrames"].number - start["redrawFrames"].number, 5) << "one a second";
    EXPECT_EQ(end["fullRedrawFrames"].number, start["fullRedrawFrames"].number)
        << "a tick of the clock drew the whole screen";
    EXPECT_NE((*named(start, "clock"))["text"].text, (*named(end, "clock"))["text"].text);
}
