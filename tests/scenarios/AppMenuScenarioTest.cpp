// The app from its start to the menu and the menu's own dialogs, under scripts: the splash on
// and off, the settings chosen and kept across a restart, the help's pages and its flag, the
// optional bottom buttons, the back key, and the menu in five languages.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scenarios/AppFixture.h"

namespace {

// Drives the built game from outside: each test runs the binary headless on a short script, then
// checks the JSON dumps the script wrote and the settings file the run left behind. Every run in
// one test shares one data folder, so a second run stands for a restart and must see what the
// first one stored; the order of the runs is therefore part of each test. A dump lists the events
// since the dump before it, so where a script places its dumps decides which taps, sounds and
// platform calls a check counts. The helpers between the tests turn node trees and the string
// sheet into plain lists and maps to compare.
class AppMenuScenarioTest : public AppFixture {};

TEST_F(AppMenuScenarioTest, TheSplashShowsForItsWholeTimeWhatEverIsPressedThenTheMenu) {
    std::string err;
    // The tap and the back key both arrive at 0.2 s, well inside the splash, so if either could
    // end it, dump b at 0.2 + 3.0 = 3.2 s would already show the menu.
    ASSERT_EQ(runApp("wait 0.2\ndump a.json\ntap 375 667\nkey back\nwait 3.0\ndump b.json\n"
                     "wait 0.5\ndump c.json\n",
                     err, "--lang en --platform splash=1,age=12+"),
              0)
        << err;
    Json a = dump("a.json");
    EXPECT_EQ(a["scene"]["type"].text, "SplashScene");
    EXPECT_NE(findBy(a["scene"], "text", "12+"), nullptr);
    EXPECT_NE(findBy(a["scene"], "text", "CADPA"), nullptr);
    EXPECT_NE(findBy(a["scene"], "text", "健康游戏忠告"), nullptr);
    // 3.2 s in, neither the tap nor the back key has cut it short; by 3.7 s the menu is there.
    EXPECT_EQ(dump("b.json")["scene"]["type"].text, "SplashScene");
    Json c = dump("c.json");
    EXPECT_EQ(c["scene"]["type"].text, "MenuScene");
    EXPECT_EQ(eventCount(c, "platform", "showExitView"), 0);
}

TEST_F(AppMenuScenarioTest, WithoutTheSplashTheMenuComesFirstAndAnEmptyAgeShowsEightPlus) {
    std::string err;
    ASSERT_EQ(runApp("wait 0.1\ndump a.json\n", err, "--lang en --platform splash=0"), 0) << err;
    EXPECT_EQ(dump("a.json")["scene"]["type"].text, "MenuScene");
    // The second run names no age, and its dump at 0.1 s falls while the splash is still up, so
    // the default rating can be read from it.
    ASSERT_EQ(runApp("wait 0.1\ndump b.json\n", err, "--lang en --platform splash=1"), 0) << err;
    EXPECT_NE(findBy(dump("b.json")["scene"], "text", "8+"), nullptr);
}

// Which option of each settings row shows selected, by its caption.
std::vector<std::string> selectedOptions(const Json& scene) {
    // Captions come out in tree order, which callers rely on when they compare with a fixed list:
    // difficulty, stone colour, who goes first. A row with two options selected, or with none,
    // changes the length of the list and fails that comparison.
    std::vector<const Json*> buttons;
    collect(scene, "RadioButton", buttons);
    std::vector<std::string> out;
    for (const Json* b : buttons)
        if ((*b)["selected"].flag)
            for (const Json& child : (*b)["children"].items)
                if (child["type"].text == "Label") out.push_back(child["text"].text);
    return out;
}

TEST_F(AppMenuScenarioTest, SettingsAreStoredWhenTappedAndShownAgainAfterARestart) {
    std::string err;
    // The panel is closed with its close button and Start is never pressed, so the values read
    // from the file afterwards must have been stored by the taps themselves.
    ASSERT_EQ(runApp("wait 0.1\npress name=menu single\nwait 0.3\ndump open.json\n"
                     "press text=Hard\npress text=White\npress text=Random\nwait 0.1\n"
                     "press text=Random\nwait 0.1\ndump chosen.json\n"
                     "press frame=btn_close.png\nwait 0.4\ndump closed.json\n",
                     err, "--lang en"),
              0)
        << err;
    Json open = dump("open.json");
    ASSERT_NE(panelOn(open["scene"], "SettingPanel"), nullptr);
    EXPECT_EQ(selectedOptions(open["scene"]),
              (std::vector<std::string>{"Easy", "Black", "Black first"}));
    Json chosen = dump("chosen.json");
    EXPECT_EQ(selectedOptions(chosen["scene"]),
              (std::vector<std::string>{"Hard", "White", "Random"}));
    // Three choices, three taps heard; the tap on the option already chosen is silent.
    int taps = 0;
    // The tap that opened the panel belongs to open.json and the one that closes it comes after
    // chosen.json, so only the taps on options are counted here. The check for empty arguments
    // guards the access to the first one.
    for (const Json& e : chosen["events"].items)
        if (e["kind"].text == "sound" && !e["args"].items.empty() &&
            e["args"].items[0].text == "sound/effect_button.wav")
            ++taps;
    EXPECT_EQ(taps, 3);
    Json closed = dump("closed.json");
    EXPECT_EQ(panelOn(closed["scene"], "SettingPanel"), nullptr);
    EXPECT_EQ(closed["scene"]["type"].text, "MenuScene");
    // The stored number is the option's place in its row, counted from 0: Hard is 2, White is 1,
    // Random is 2. A key that was never written would read as -1000, so a missing value cannot
    // pass.
    EXPECT_EQ(storedInt(kDifficultyKey), 2);
    EXPECT_EQ(storedInt(kChessColorKey), 1);
    EXPECT_EQ(storedInt(kFirstOrderKey), 2);

    // Nothing is chosen in this run, so the selection it shows can only come from the settings
    // file of the run before.
    ASSERT_EQ(
        runApp("wait 0.1\npress name=menu single\nwait 0.3\ndump again.json\n", err, "--lang en"),
        0)
        << err;
    EXPECT_EQ(selectedOptions(dump("again.json")["scene"]),
              (std::vector<std::string>{"Hard", "White", "Random"}));
}

TEST_F(AppMenuScenarioTest, StoredValuesOutOfRangeShowTheFirstOptionOfTheirRow) {
    std::string err;
    // This run chooses nothing, but it has to come first: replaceStoredInt edits only an integer
    // that is already in the file, so opening the panel must have left all three keys there. The
    // edit is made after runApp returns, when the game has ended and cannot write over it.
    ASSERT_EQ(runApp("wait 0.1\npress name=menu single\nwait 0.1\n", err, "--lang en"), 0) << err;
    for (const char* key : {kDifficultyKey, kChessColorKey, kFirstOrderKey})
        ASSERT_TRUE(replaceStoredInt(key, 7)) << key;
    // Reading one value back shows that the edit reached the file, so the next run really starts
    // from 7, which is past the end of every row.
    ASSERT_EQ(storedInt(kDifficultyKey), 7);
    ASSERT_EQ(runApp("wait 0.1\npress name=menu single\nwait 0.3\ndump a.json\n", err, "--lang en"),
              0)
        << err;
    EXPECT_EQ(selectedOptions(dump("a.json")["scene"]),
              (std::vector<std::string>{"Easy", "Black", "Black first"}));
}

TEST_F(AppMenuScenarioTest, HelpPagesTurnByArrowsAndSwipeAndTheFlagIsWrittenOnce) {
    std::string err;
    // The pages visited are 0, 0, 1, 2, 2, 1. The left arrow on the first page and the right arrow
    // on the last must change nothing, a drag from x 550 to 200 goes one page on, and a drag from
    // 200 to 550 goes one page back. Each wait of half a second lets the turn finish before the
    // dump.
    ASSERT_EQ(runApp("wait 0.1\npress name=menu help\nwait 0.3\ndump p0.json\n"
                     "press frame=arrow_left_nor.png\nwait 0.5\ndump left0.json\n"
                     "press frame=arrow_right_nor.png\nwait 0.5\ndump p1.json\n"
                     "down 550 500\nmove 450 500\nmove 300 500\nmove 200 500\nup 200 500\n"
                     "wait 0.5\ndump p2.json\n"
                     "press frame=arrow_right_nor.png\nwait 0.5\ndump right2.json\n"
                     "down 200 500\nmove 350 500\nmove 500 500\nup 550 500\nwait 0.5\n"
                     "dump back1.json\nkey back\nwait 0.4\ndump closed.json\n",
                     err, "--lang en"),
              0)
        << err;
    struct Case {
        const char* file;
        int page;
        const char* tipsKey;
    };
    // Only the opening words of each tip are kept, as the labels are compared by their beginning;
    // the rest of a tip can change without touching this test.
    const std::map<std::string, std::string> tips = {
        {"help_tips_0", "Touch the board: a stone follows your finger."},
        {"help_tips_1", "Five of your stones in a row win"},
        {"help_tips_2", "Undo takes back the last two stones."}};
    for (const Case& c :
         {Case{"p0.json", 0, "help_tips_0"}, Case{"left0.json", 0, "help_tips_0"},
          Case{"p1.json", 1, "help_tips_1"}, Case{"p2.json", 2, "help_tips_2"},
          Case{"right2.json", 2, "help_tips_2"}, Case{"back1.json", 1, "help_tips_1"}}) {
        Json d = dump(c.file);
        const Json* panel = panelOn(d["scene"], "HelpPanel");
        ASSERT_NE(panel, nullptr) << c.file;
        std::vector<const Json*> views, labels;
        collect(*panel, "PageView", views);
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ((*views[0])["page"].number, c.page) << c.file;
        collect(*panel, "Label", labels);
        bool found = false;
        // rfind with position 0 can match only at the very start of the label, so a result of 0
        // means "begins with".
        for (const Json* l : labels)
            if ((*l)["text"].text.rfind(tips.at(c.tipsKey), 0) == 0) found = true;
        EXPECT_TRUE(found) << c.file << " lacks the text of " << c.tipsKey;
    }
    Json closed = dump("closed.json");
    EXPECT_EQ(panelOn(closed["scene"], "HelpPanel"), nullptr);
    // The back key went to the help, not to the menu's exit view.
    EXPECT_EQ(eventCount(closed, "platform", "showExitView"), 0);
    EXPECT_EQ(storedInt(kGuidedKey), 1);

    // Read once: a later closing writes nothing, so the stored file stays the same file.
    const ino_t before = settingsInode();
    // settingsInode gives 0 when the file cannot be read. Without this check, a file missing both
    // before and after would count as unchanged.
    ASSERT_NE(before, 0u);
    ASSERT_EQ(runApp("wait 0.1\npress name=menu help\nwait 0.3\npress frame=btn_close.png\n"
                     "wait 0.4\ndump closed.json\n",
                     err, "--lang en"),
              0)
        << err;
    EXPECT_EQ(panelOn(dump("closed.json")["scene"], "HelpPanel"), nullptr);
    // A save replaces the file by renaming a new one over it, which changes the inode. The same
    // inode therefore means that the whole second run saved nothing, which comparing the contents
    // could not show.
    EXPECT_EQ(settingsInode(), before);
    EXPECT_EQ(storedInt(kGuidedKey), 1);
}

// The x centres of the bottom row's items, left to right.
std::vector<double> bottomRow(const Json& scene) {
    // Items the platform does not offer are skipped. The centre is the left edge plus half the
    // width, so a box at 100 that is 80 wide gives 140. The list follows the order of the names
    // and is not sorted, so two items swapped in the row of five show up as uneven gaps.
    std::vector<double> xs;
    for (const char* name : {"menu sound", "menu help", "menu rate", "menu about", "menu more"})
        if (const Json* item = findNamed(scene, name)) {
            const Json& box = (*item)["box"];
            xs.push_back(box[0].number + 0.5 * box[2].number);
        }
    return xs;
}

TEST_F(AppMenuScenarioTest, TheBottomRowHoldsWhatThePlatformAllowsCentredWithEqualSpacing) {
    std::string err;
    ASSERT_EQ(
        runApp("wait 0.1\ndump none.json\n", err, "--lang en --platform rate=0,about=0,more=0"), 0)
        << err;
    // all.json is dumped before the first press, so the counts taken from pressed.json cover these
    // three presses alone.
    ASSERT_EQ(runApp("wait 0.1\ndump all.json\npress name=menu rate\npress name=menu about\n"
                     "wait 0.3\nkey back\nwait 0.3\npress name=menu more\nwait 0.1\n"
                     "dump pressed.json\n",
                     err, "--lang en --platform rate=1,about=1,more=1"),
              0)
        << err;
    Json none = dump("none.json"), all = dump("all.json");
    const double w = none["visibleSize"][0].number;
    for (const Json* d : {&none, &all}) {
        std::vector<double> xs = bottomRow((*d)["scene"]);
        // With all three options off, the sound and help items remain; with them on, there are
        // five.
        ASSERT_EQ(xs.size(), d == &none ? 2u : 5u);
        // A centred row has its first and last centres equally far from the two sides, so they add
        // up to the width: on a width of 750, centres at 75 and 675 do.
        EXPECT_NEAR(xs.front() + xs.back(), w, 1.0);
        // The first gap is the measure for the others, so the loop starts at the second gap and
        // does nothing for a row of two.
        for (size_t i = 2; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], xs[1] - xs[0], 1.0);
    }
    Json pressed = dump("pressed.json");
    EXPECT_EQ(eventCount(pressed, "platform", "rateGame"), 1);
    EXPECT_EQ(eventCount(pressed, "platform", "showAbout"), 1);
    EXPECT_EQ(eventCount(pressed, "platform", "showMoreGame"), 1);
}

TEST_F(AppMenuScenarioTest, TheBackKeyOnTheMenuAsksForTheExitViewAndOnAPanelOnlyClosesIt) {
    std::string err;
    // The first back key meets the open panel, the space key meets the bare menu, and the second
    // back key meets the bare menu too. A dump after each one keeps their events apart, so the
    // single exit request is tied to the last key.
    ASSERT_EQ(runApp("wait 0.1\npress name=menu single\nwait 0.3\nkey back\nwait 0.4\n"
                     "dump closed.json\nkey space\nwait 0.1\ndump other.json\nkey back\nwait 0.1\n"
                     "dump exit.json\n",
                     err, "--lang en --platform exit=no"),
              0)
        << err;
    Json closed = dump("closed.json");
    EXPECT_EQ(panelOn(closed["scene"], "SettingPanel"), nullptr);
    EXPECT_EQ(eventCount(closed, "platform", "showExitView"), 0);
    EXPECT_EQ(eventCount(dump("other.json"), "platform", "showExitView"), 0);
    Json exit = dump("exit.json");
    EXPECT_EQ(eventCount(exit, "platform", "showExitView"), 1);
    EXPECT_EQ(exit["scene"]["type"].text, "MenuScene");
}

TEST_F(AppMenuScenarioTest, TheSoundToggleSwitchesTheStoredSoundAndShowsItAfterARestart) {
    std::string err;
    ASSERT_EQ(
        runApp("wait 0.1\npress name=menu sound\nwait 0.1\ndump off.json\n", err, "--lang en"), 0)
        << err;
    EXPECT_EQ((*findNamed(dump("off.json")["scene"], "menu sound"))["selectedIndex"].number, 1);
    // The dump comes before the press, so it shows the state restored from the first run. The
    // press then turns the sound on again, and the third run checks that this was stored as well.
    // Index 1 is the off state, index 0 the on state.
    ASSERT_EQ(
        runApp("wait 0.1\ndump again.json\npress name=menu sound\nwait 0.1\n", err, "--lang en"), 0)
        << err;
    EXPECT_EQ((*findNamed(dump("again.json")["scene"], "menu sound"))["selectedIndex"].number, 1);
    ASSERT_EQ(runApp("wait 0.1\ndump on.json\n", err, "--lang en"), 0) << err;
    EXPECT_EQ((*findNamed(dump("on.json")["scene"], "menu sound"))["selectedIndex"].number, 0);
}

// The texts of one key in every language column of the source sheet.
std::map<std::string, std::string> sheetRow(const std::string& key) {
    std::ifstream in(std::string(TESSEL_SOURCE_DIR) + "/assets/strings/gameinfo.tsv");
    std::string line;
    std::vector<std::string> header;
    std::map<std::string, std::string> row;
    // Two tabs in a row give an empty cell, but an empty cell at the very end of a line is
    // dropped, so a row can come out shorter than the header.
    auto split = [](const std::string& s) {
        std::vector<std::string> cells;
        std::stringstream ss(s);
        std::string cell;
        while (std::getline(ss, cell, '\t')) cells.push_back(cell);
        return cells;
    };
    while (std::getline(in, line)) {
        // Skipping empty lines also ensures that there is a first cell to look at below.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells = split(line);
        if (cells[0] == "key") header = cells;
        if (cells[0] != key) continue;
        // The header line must come before the wanted row, or nothing is filled in. substr(1)
        // drops the one character in front of the language code, so callers look up plain "en"; a
        // heading must not be empty, as substr would throw. A language whose cell is missing stays
        // out of the map, and at() then throws in the caller.
        for (size_t i = 1; i < cells.size() && i < header.size(); ++i)
            row[header[i].substr(1)] = cells[i];
    }
    return row;
}

TEST_F(AppMenuScenarioTest, TheMenuSpeaksEachLanguageAndItsTextsFitTheirButtons) {
    // The expected texts are read from the sheet in the source tree, so a changed translation
    // needs no change here.
    const auto single = sheetRow("model_single"), two = sheetRow("model_double"),
               help = sheetRow("str_help");
    for (const char* lang : {"zh", "en", "ja", "ru", "ar"}) {
        SCOPED_TRACE(lang);
        std::string err;
        const std::string file = std::string(lang) + ".json";
        ASSERT_EQ(runApp("wait 0.1\ndump " + file + "\n", err,
                         std::string("--platform splash=0 --lang ") + lang),
                  0)
            << err;
        Json d = dump(file);
        EXPECT_NE(findBy(d["scene"], "frame",
                         std::string(lang) == "zh" ? "menu_title.png" : "menu_title_en.png"),
                  nullptr);
        struct Expect {
            const char* name;
            std::string text;
        };
        for (const Expect& e :
             {Expect{"menu single", single.at(lang)}, Expect{"menu double", two.at(lang)},
              Expect{"menu help", help.at(lang)}}) {
            const Json* item = findNamed(d["scene"], e.name);
            ASSERT_NE(item, nullptr) << e.name;
            const Json* label = findBy(*item, "text", e.text);
            ASSERT_NE(label, nullptr) << e.name << " lacks " << e.text;
            // The help item is checked for its text only; the width limit applies to the two game
            // buttons.
            if (std::string(e.name) != "menu help") {
                EXPECT_LE((*label)["box"][2].number, (*item)["box"][2].number) << e.name;
            }
        }
    }
}

// Each radio caption of the settings dialog, with the right edge of its row's box.
void captionsIn(const Json& node, double boxRight, std::vector<std::pair<std::string, double>>& out,
                std::vector<double>& rights) {
    // The right edge is handed down by value, so a row sets it for its own subtree and leaves its
    // siblings alone. The option nodes carry names that begin with "setting_" too, such as
    // "setting_difficulty 0", so radio buttons are left out; otherwise a caption would be measured
    // against its own circle.
    double right = boxRight;
    if (node["name"].text.rfind("setting_", 0) == 0 && node["type"].text != "RadioButton")
        right = node["box"][0].number + node["box"][2].number;
    if (node["type"].text == "RadioButton")
        for (const Json& child : node["children"].items)
            if (child["type"].text == "Label") {
                out.emplace_back(child["text"].text,
                                 child["box"][0].number + child["box"][2].number);
                // Both lists grow together, so one index serves a caption and the edge of its row.
                rights.push_back(right);
            }
    for (const Json& child : node["children"].items) captionsIn(child, right, out, rights);
}

TEST_F(AppMenuScenarioTest, TheSettingsCaptionsStayInsideTheirRowsInEveryLanguage) {
    for (const char* lang : {"zh", "en", "ja", "fr", "it", "de", "es", "ru", "hu", "pt", "ko", "ar",
                             "tr", "uk", "ro", "be"}) {
        SCOPED_TRACE(lang);
        std::string err;
        const std::string file = std::string("settings-") + lang + ".json";
        ASSERT_EQ(runApp("wait 0.1\npress name=menu single\nwait 0.4\ndump " + file + "\n", err,
                         std::string("--platform splash=0 --lang ") + lang),
                  0)
            << err;
        std::vector<std::pair<std::string, double>> captions;
        std::vector<double> rights;
        // The starting edge of 0 makes a caption outside any row fail the limit below.
        captionsIn(dump(file)["scene"], 0, captions, rights);
        // Three difficulties, two colours and three orders make eight. The exact count also keeps
        // the loop below from passing on an empty list.
        ASSERT_EQ(captions.size(), 8u);
        // Clear of the box's rounded border, which is drawn inside its last few units.
        for (size_t i = 0; i < captions.size(); ++i)
            EXPECT_LE(captions[i].second, rights[i] - 8) << captions[i].first;
    }
}

TEST_F(AppMenuScenarioTest, HelpAndVersionAnswerOnStandardOutputAndAnUnknownOptionExitsWithTwo) {
    struct Case {
        const char* args;
        int code;
        const char* out;  // expected at the start of standard output
        const char* err;  // expected somewhere in standard error
    };
    for (const Case& c : {Case{"--help", 0, "usage: tessel [options]", ""},
                          Case{"-h", 0, "usage: tessel [options]", ""},
                          Case{"--version", 0, "tessel " TESSEL_VERSION "\n", ""},
                          // Asking for help is never a mistake, whatever else the line says.
                          Case{"--headless --help", 0, "usage: tessel [options]", ""},
                          Case{"--script x.txt --version", 0, "tessel " TESSEL_VERSION "\n", ""},
                          Case{"--lang en --bogus", 2, "", "unknown option --bogus\nusage: tessel"},
                          Case{"gallery", 2, "", "unknown option gallery"}}) {
        SCOPED_TRACE(c.args);
        // The binary is called directly because runApp would add its own options and keeps only
        // standard error. The arguments stand unquoted so that the shell splits them into separate
        // words.
        const std::string cmd = std::string("'") + TESSEL_BINARY + "' " + c.args + " > '" + dir +
                                "/out.txt' 2> '" + dir + "/err.txt'";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.code);
        // An empty expected text matches any output, so the failing cases say nothing about
        // standard output and the successful ones nothing about standard error.
        EXPECT_EQ(readFile(dir + "/out.txt").rfind(c.out, 0), 0u) << readFile(dir + "/out.txt");
        EXPECT_NE(readFile(dir + "/err.txt").find(c.err), std::string::npos)
            << readFile(dir + "/err.txt");
    }
}

// A node's first label among its own children.
const Json* labelIn(const Json& node) {
    for (const Json& child : node["children"].items)
        if (child["type"].text == "Label") return &child;
    return nullptr;
}

TEST_F(AppMenuScenarioTest, TheSettingsRowsReadFromTheRightInArabic) {
    // Each row's first option starts where the language starts reading, every caption on the
    // reading side of its circle, every row title flush with that edge of its box.
    for (const char* lang : {"en", "ar"}) {
        SCOPED_TRACE(lang);
        const bool rtl = std::string(lang) == "ar";
        std::string err;
        ASSERT_EQ(runApp("wait 0.1\npress name=menu single\nwait 0.3\ndump s.json\n", err,
                         std::string("--lang ") + lang),
                  0)
            << err;
        Json d = dump("s.json");
        for (const char* row : {"setting_difficulty", "setting_chess_color", "setting_order"}) {
            SCOPED_TRACE(row);
            const Json* first = findNamed(d["scene"], std::string(row) + " 0");
            const Json* second = findNamed(d["scene"], std::string(row) + " 1");
            const Json* box = findNamed(d["scene"], row);
            ASSERT_TRUE(first && second && box);
            const double x0 = (*first)["box"][0].number, x1 = (*second)["box"][0].number;
            // One comparison covers both directions: in English the first option must not lie to
            // the right of the second, in Arabic it must.
            EXPECT_EQ(x0 > x1, rtl) << "the first option on the reading side";
            for (const Json* option : {first, second}) {
                const Json* caption = labelIn(*option);
                ASSERT_NE(caption, nullptr);
                // The option's own box is just the circle; its caption is a child node but lies
                // outside that box, so the two are measured separately.
                const double circleLeft = (*option)["box"][0].number;
                const double circleRight = circleLeft + (*option)["box"][2].number;
                const double textLeft = (*caption)["box"][0].number;
                const double textRight = textLeft + (*caption)["box"][2].number;
                if (rtl) {
                    EXPECT_LE(textRight, circleLeft);
                } else {
                    EXPECT_GE(textLeft, circleRight);
                }
            }
            // labelIn looks at direct children only, which gives the row's title; a search of the
            // whole subtree could return an option's caption instead.
            const Json* found = labelIn(*box);
            ASSERT_NE(found, nullptr);
            const Json& title = *found;
            const double boxLeft = (*box)["box"][0].number,
                         boxRight = boxLeft + (*box)["box"][2].number;
            const double titleLeft = title["box"][0].number,
                         titleRight = titleLeft + title["box"][2].number;
            if (rtl) {
                EXPECT_NEAR(titleRight, boxRight, 1.0);
            } else {
                EXPECT_NEAR(titleLeft, boxLeft, 1.0);
            }
        }
    }
}

}  // namespace
