// The screens at every shape of window, from the dumps: the phone's layout kept while taller
// than wide; wider than tall, the board filling the height beside the players and buttons,
// the decorations across the width, readable captions inside their buttons and dialogs
// fitted to the height; and a resize in the middle of a game with a dialog open, which keeps
// the game, the dialog and the focus and lays out as a start at the new size would.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/scenarios/AppFixture.h"

namespace {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double top() const { return y + h; }
};

Box boxOf(const Json* node) {
    Box b;
    if (!node) return b;
    const Json& box = (*node)["box"];
    b.x = box[0].number;
    b.y = box[1].number;
    b.w = box[2].number;
    b.h = box[3].number;
    return b;
}

// Every node that is drawn (it and all its parents visible), depth first.
void shownNodes(const Json& node, std::vector<const Json*>& out) {
    if (!node["visible"].flag || node["opacity"].number <= 0) return;
    out.push_back(&node);
    for (const Json& child : node["children"].items) shownNodes(child, out);
}

const Json* byFrame(const Json& dump, const std::string& frame) {
    return findBy(dump["scene"], "frame", frame);
}

// The size a label's text shows at on the screen, in pixels.
double shownFontPixels(const Json& label, double pixelsPerUnit) {
    const double height = label["height"].number;
    if (height <= 0) return 0;
    return label["fontSize"].number * label["box"][3].number / height * pixelsPerUnit;
}

const Json* focusedIn(const Json& node) {
    if (node["focused"].flag) return &node;
    for (const Json& child : node["children"].items)
        if (const Json* found = focusedIn(child)) return found;
    return nullptr;
}

class ScreenShapeScenarioTest : public AppFixture {};

struct Shape {
    int width, height;
    bool landscape;
};

const Shape kShapes[] = {
    {450, 800, false},
    {1280, 800, true},
    {1920, 1080, true},
    {844, 390, true},
};

// The smallest caption of every label shown on a panel of the dump, in pixels, with its
// text; a dump without a panel gives zero.
double smallestPanelCaption(const Json& dump, double pixels, std::string& text) {
    double smallest = 0;
    for (const Json& child : dump["scene"]["children"].items) {
        if (child["tag"].number != 16716340) continue;
        std::vector<const Json*> shown;
        shownNodes(child, shown);
        for (const Json* node : shown) {
            if ((*node)["type"].text != "Label" || (*node)["text"].text.empty() ||
                (*node)["fontSize"].number <= 0)
                continue;
            const double size = shownFontPixels(*node, pixels);
            if (smallest == 0 || size < smallest) {
                smallest = size;
                text = (*node)["text"].text;
            }
        }
    }
    return smallest;
}

TEST_F(ScreenShapeScenarioTest, EveryScreenFitsTheWindowInEachShape) {
    for (const Shape& shape : kShapes) {
        const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        SCOPED_TRACE(size);
        std::string err;
        const std::string window = " --window " + size + " --lang en --platform splash=0";
        ASSERT_EQ(runApp("wait 1\ndump menu.json\npress name=menu single\nwait 1\n"
                         "dump settings.json\n",
                         err, window),
                  0)
            << err;
        ASSERT_EQ(runApp("wait 1\ndump game.json\n", err, window + " --game single"), 0) << err;
        const Json menu = dump("menu.json"), settings = dump("settings.json"),
                   game = dump("game.json");
        const double W = game["visibleSize"][0].number, H = game["visibleSize"][1].number;
        const double pixels = shape.height / H;
        EXPECT_NEAR(W * pixels, shape.width, 1.0) << "the visible area fills the window";
        EXPECT_EQ(W < H, !shape.landscape);

        const Box grid = boxOf(byFrame(game, "game_grid.png"));
        const Box bar = boxOf(byFrame(game, "game_top_bar.png"));
        const Box restart = boxOf(findNamed(game["scene"], "restart button"));
        const Box undo = boxOf(findNamed(game["scene"], "undo button"));
        const Box black = boxOf(findNamed(game["scene"], "black panel"));
        const Box white = boxOf(findNamed(game["scene"], "white panel"));
        const Box bunting = boxOf(byFrame(menu, "menu_top.png"));
        const Box modes = boxOf(findNamed(menu["scene"], "menu single"));
        const Box title = boxOf(byFrame(menu, "menu_title.png"));
        if (!shape.landscape) {
            // The phone's layout, by its own numbers.
            EXPECT_NEAR(grid.x + grid.w / 2, W / 2, 0.5);
            EXPECT_NEAR(grid.y + grid.h / 2, H / 2, 0.5);
            EXPECT_NEAR(grid.w, 712, 0.5);
            EXPECT_NEAR(black.x + black.w / 2, 0.25 * W, 0.5);
            EXPECT_NEAR(white.x + white.w / 2, 0.75 * W, 0.5);
            EXPECT_NEAR(bar.w, 750, 0.5);
            EXPECT_NEAR(restart.y + restart.h / 2, (H / 2 - grid.h / 2) / 2, 0.5);
            EXPECT_NEAR(bunting.w, 750, 0.5);
            EXPECT_NEAR(modes.x + modes.w / 2, W / 2, 0.5);
        } else {
            // The board fills the height under the bar; a cell is big enough to tap.
            EXPECT_GE(0.068 * grid.w * pixels, 0.8 * shape.height / 15.0);
            EXPECT_GE(grid.y, 0);
            EXPECT_LE(grid.top(), bar.y + 0.1 * bar.h);
            // Players and buttons beside it, inside the window.
            for (const Box& b : {restart, undo, black, white}) {
                EXPECT_GE(b.x, grid.right());
                EXPECT_LE(b.right(), W);
                EXPECT_GE(b.y, 0);
                EXPECT_LE(b.top(), bar.y + 0.1 * bar.h);
            }
            EXPECT_GT(undo.y + undo.h, 0);
            // The title and the mode buttons share the width.
            EXPECT_LE(title.right(), modes.x);
            // The dialog laid out wide, as large as the screen allows and centred.
            const Box body = boxOf(findBy(settings["scene"], "image", "bgs/setting_bg.png"));
            // Centred with what hangs off it (the close button on its corner).
            EXPECT_NEAR(body.x + body.w / 2, W / 2, 0.01 * W);
            EXPECT_GE(body.y, 0);
            EXPECT_LE(body.top(), H);
            EXPECT_LE(body.right(), W);
            EXPECT_TRUE(body.h > 0.9 * H || body.w > 0.9 * W) << body.w << " x " << body.h;
            EXPECT_GT(body.w, body.h);
        }
        // Decorations reach both edges; the background covers the window.
        for (const Box& b : {bar, bunting}) {
            EXPECT_LE(b.x, 0.5);
            EXPECT_GE(b.right(), W - 0.5);
        }
        const Box background = boxOf(findBy(game["scene"], "image", "bgs/common_bg.png"));
        EXPECT_LE(background.x, 0.5);
        EXPECT_GE(background.right(), W - 0.5);
        EXPECT_LE(background.y, 0.5);
        EXPECT_GE(background.top(), H - 0.5);

        // Every caption is inside the window; the game's button captions inside their
        // buttons; wider than tall, every one at least 12 pixels on the screen.
        struct Screen {
            const Json* dump;
            bool readable;
        };
        for (const Screen& screen : {Screen{&menu, shape.landscape}, Screen{&game, shape.landscape},
                                     Screen{&settings, shape.landscape}}) {
            std::vector<const Json*> shown;
            shownNodes((*screen.dump)["scene"], shown);
            for (const Json* node : shown) {
                if ((*node)["type"].text != "Label" || (*node)["text"].text.empty()) continue;
                const Box b = boxOf(node);
                EXPECT_GE(b.x, -0.5) << (*node)["text"].text;
                EXPECT_LE(b.right(), W + 0.5) << (*node)["text"].text;
                EXPECT_GE(b.y, -0.5) << (*node)["text"].text;
                EXPECT_LE(b.top(), H + 0.5) << (*node)["text"].text;
                // The clock's digits are a picture of their own size, not text.
                if (screen.readable && (*node)["fontSize"].number > 0) {
                    EXPECT_GE(shownFontPixels(*node, pixels), 12.0) << (*node)["text"].text;
                }
            }
        }
        for (const char* name : {"restart button", "lose button", "undo button"}) {
            const Json* button = findNamed(game["scene"], name);
            ASSERT_NE(button, nullptr) << name;
            const Box b = boxOf(button);
            std::vector<const Json*> labels;
            collect(*button, "Label", labels);
            for (const Json* label : labels) {
                if ((*label)["text"].text.size() < 2) continue;  // the badge's number
                const Box l = boxOf(label);
                EXPECT_GE(l.x, b.x) << name;
                EXPECT_LE(l.right(), b.right()) << name;
                EXPECT_GE(l.y, b.y) << name;
                EXPECT_LE(l.top(), b.top()) << name;
            }
        }
    }
}

TEST_F(ScreenShapeScenarioTest, EveryDialogShowsItsCaptionsAtTwelvePixelsWiderThanTall) {
    // Each dialog of the menu and of the game, opened one after the other in one run per
    // screen and language: a dump for each.
    const std::string menu =
        "wait 1\npress name=menu single\nwait 0.5\ndump settings.json\nkey back\nwait 0.5\n"
        "press name=menu help\nwait 0.5\ndump help0.json\n"
        "press frame=arrow_right_nor.png\nwait 1\ndump help1.json\n"
        "press frame=arrow_right_nor.png\nwait 1\ndump help2.json\nkey back\nwait 0.5\n"
        "press name=menu about\nwait 0.5\ndump about.json\nkey back\nwait 0.5\n"
        "key back\nwait 0.5\ndump exit.json\nkey back\nwait 0.5\n"
        "press name=menu single\nwait 0.5\npress name=setting_order 2\nwait 0.2\n"
        "press name=setting ok\nwait 4.5\ndump lottery.json\n";
    std::string game = "wait 1\n";
    // Three undo points spent, then the fourth undo asks to watch the advertisement.
    for (int i = 0; i < 3; ++i)
        game +=
            "press frame=game_grid.png at=0.5,0.5\nwait 0.3\n"
            "press frame=game_grid.png at=0.161,0.839\nwait 0.3\n"
            "press name=undo button\nwait 0.3\n";
    game +=
        "press name=undo button\nwait 0.5\ndump reward.json\npress text=%OK%\nwait 0.5\n"
        "dump notice.json\nkey back\nwait 0.5\n"
        "press frame=game_grid.png at=0.5,0.5\nwait 0.3\n"
        "press frame=game_grid.png at=0.161,0.839\nwait 0.3\n"
        "press name=lose button\nwait 0.5\ndump resign.json\npress text=%OK%\nwait 1\n"
        "dump result.json\n";
    struct Language {
        const char* code;
        const char* ok;
    };
    // Latin, Chinese, and Arabic, whose settings rows mirror.
    const Language languages[] = {{"en", "OK"}, {"zh", "确定"}, {"ar", "موافق"}};
    const char* const dumps[] = {"settings", "help0",  "help1",  "help2",  "about", "exit",
                                 "lottery",  "reward", "notice", "resign", "result"};
    const std::pair<int, int> shapes[] = {{844, 390}, {800, 450}, {1280, 800}, {1920, 1080}};
    for (const auto& [width, height] : shapes) {
        for (const Language& language : languages) {
            const std::string where =
                std::to_string(width) + "x" + std::to_string(height) + " " + language.code;
            SCOPED_TRACE(where);
            std::string gameScript = game;
            for (size_t at; (at = gameScript.find("%OK%")) != std::string::npos;)
                gameScript.replace(at, 4, language.ok);
            const std::string options = " --window " + std::to_string(width) + "x" +
                                        std::to_string(height) + " --lang " + language.code;
            std::string err;
            // Each language from a first start: the lottery's game must not be continued.
            std::filesystem::remove_all(dir + "/data");
            ASSERT_EQ(runApp(menu, err, options + " --platform splash=0,about=1"), 0) << err;
            ASSERT_EQ(runApp(gameScript, err, options + " --platform splash=0 --game double"), 0)
                << err;
            for (const char* name : dumps) {
                const Json d = dump(std::string(name) + ".json");
                const double pixels = height / d["visibleSize"][1].number;
                std::string text;
                const double smallest = smallestPanelCaption(d, pixels, text);
                EXPECT_GT(smallest, 0) << name << ": no dialog showing";
                EXPECT_GE(smallest, 12.0) << name << ": " << text;
            }
        }
    }
}

// Named nodes and their boxes, as a list of "name x y w h" lines with whole units.
std::vector<std::string> namedBoxes(const Json& node) {
    std::vector<std::string> out;
    std::vector<const Json*> shown;
    shownNodes(node, shown);
    for (const Json* n : shown) {
        const std::string name = (*n)["name"].text.empty() ? (*n)["frame"].text : (*n)["name"].text;
        if (name.empty()) continue;
        const Box b = boxOf(n);
        out.push_back(name + " " + std::to_string(std::lround(b.x)) + " " +
                      std::to_string(std::lround(b.y)) + " " + std::to_string(std::lround(b.w)) +
                      " " + std::to_string(std::lround(b.h)));
    }
    return out;
}

TEST_F(ScreenShapeScenarioTest, AResizeMidGameWithADialogOpenKeepsTheGameTheDialogAndTheFocus) {
    // Two players: two stones by taps, then the resign dialog with the focus on a button.
    const std::string game =
        "wait 1\n"
        "press frame=game_grid.png at=0.5,0.5\n"
        "press frame=game_grid.png at=0.161,0.839\n"
        "press name=lose button\n"
        "wait 1\n"
        "key tab\n";
    std::string err;
    const std::string options = " --lang en --game double";
    ASSERT_EQ(runApp(game + "dump before.json\nwindow 1280 800\nwait 0.5\ndump wide.json\n"
                            "window 844 390\nwait 0.5\ndump phone.json\n"
                            "window 450 800\nwait 0.5\ndump back.json\n",
                     err, options + " --window 450x800"),
              0)
        << err;
    const Json before = dump("before.json"), wide = dump("wide.json"), phone = dump("phone.json"),
               back = dump("back.json");
    ASSERT_EQ(runApp(game + "wait 0.5\ndump fresh.json\n", err, options + " --window 1280x800"), 0)
        << err;
    const Json fresh = dump("fresh.json");

    const Json* focused = focusedIn(before["scene"]);
    ASSERT_NE(focused, nullptr);
    for (const Json* after : {&wide, &phone, &back}) {
        // The same game: its stones and its dialog, the focus where it was.
        std::vector<const Json*> stones, beforeStones;
        collect((*after)["scene"], "Chess", stones);
        collect(before["scene"], "Chess", beforeStones);
        EXPECT_EQ(stones.size(), 2u);
        EXPECT_EQ(stones.size(), beforeStones.size());
        ASSERT_NE(panelOn((*after)["scene"], "ConfirmPanel"), nullptr);
        const Json* still = focusedIn((*after)["scene"]);
        ASSERT_NE(still, nullptr);
        EXPECT_EQ(namedBoxes(*still).size(), namedBoxes(*focused).size());
        std::vector<const Json*> a, b;
        collect(*still, "Label", a);
        collect(*focused, "Label", b);
        ASSERT_FALSE(a.empty());
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(a[0]->text, b[0]->text);
    }
    // Laid out as a start at that size would be, and back again as before.
    EXPECT_EQ(namedBoxes(wide["scene"]), namedBoxes(fresh["scene"]));
    EXPECT_EQ(namedBoxes(back["scene"]), namedBoxes(before["scene"]));
    EXPECT_NE(namedBoxes(phone["scene"]), namedBoxes(wide["scene"]));
}

// The selected option of each settings row, as "row:tag" names.
std::vector<std::string> selectedOptions(const Json& scene) {
    std::vector<const Json*> buttons;
    collect(scene, "RadioButton", buttons);
    std::vector<std::string> out;
    for (const Json* b : buttons)
        if ((*b)["selected"].flag) out.push_back((*b)["name"].text);
    return out;
}

TEST_F(ScreenShapeScenarioTest, TheWideSettingsKeepTheKeysOrderAndTheChoicesThroughAResize) {
    const std::string open = "wait 1\npress name=menu single\nwait 0.5\n";
    std::string err;
    // Tab walks the dialog in the phone's order, row by row, in either shape; arrows go
    // straight up and down between the rows wider than tall.
    std::string walk = open;
    for (int i = 0; i < 10; ++i)
        walk += "key tab\nwait 0.1\ndump tab" + std::to_string(i) + ".json\n";
    std::vector<std::string> orders[2];
    const char* const windows[] = {"450x800", "844x390"};
    for (int w = 0; w < 2; ++w) {
        ASSERT_EQ(
            runApp(walk, err, std::string(" --lang en --platform splash=0 --window ") + windows[w]),
            0)
            << err;
        for (int i = 0; i < 10; ++i) {
            const Json d = dump("tab" + std::to_string(i) + ".json");
            const Json* focused = focusedIn(d["scene"]);
            orders[w].push_back(focused ? (*focused)["name"].text : "");
        }
    }
    const std::vector<std::string> phone = {"setting close",         "setting_difficulty 0",
                                            "setting_difficulty 1",  "setting_difficulty 2",
                                            "setting_chess_color 0", "setting_chess_color 1",
                                            "setting_order 0",       "setting_order 1",
                                            "setting_order 2",       "setting ok"};
    EXPECT_EQ(orders[0], phone);
    EXPECT_EQ(orders[1], phone);
    struct Arrow {
        int tabs;
        const char* key;
        const char* to;
    };
    const Arrow arrows[] = {{2, "down", "setting_order 0"},
                            {4, "right", "setting_chess_color 0"},
                            {5, "down", "setting ok"},
                            {8, "up", "setting_difficulty 1"}};
    for (const Arrow& a : arrows) {
        std::string script = open;
        for (int i = 0; i < a.tabs; ++i) script += "key tab\n";
        script += std::string("key ") + a.key + "\nwait 0.1\ndump arrow.json\n";
        ASSERT_EQ(runApp(script, err, " --lang en --platform splash=0 --window 844x390"), 0) << err;
        const Json d = dump("arrow.json");
        const Json* focused = focusedIn(d["scene"]);
        ASSERT_NE(focused, nullptr) << a.key;
        EXPECT_EQ((*focused)["name"].text, a.to) << a.tabs << " tabs, " << a.key;
    }

    // Two choices made and the focus on the first move's second option, then the window
    // turned and turned back with the dialog open, right to left as well.
    std::string focus;
    for (int i = 0; i < 8; ++i) focus += "key tab\n";
    for (const char* lang : {"en", "ar"}) {
        SCOPED_TRACE(lang);
        const std::string options = std::string(" --lang ") + lang + " --platform splash=0";
        const std::string script = open +
                                   "press name=setting_difficulty 2\nwait 0.2\n"
                                   "press name=setting_chess_color 1\nwait 0.2\n" +
                                   focus + "wait 0.2\n";
        ASSERT_EQ(runApp(script + "dump before.json\nwindow 844 390\nwait 0.2\ndump wide.json\n"
                                  "window 800 450\nwait 0.2\ndump tv.json\n"
                                  "window 450 800\nwait 0.2\ndump back.json\n",
                         err, options + " --window 450x800"),
                  0)
            << err;
        const Json before = dump("before.json"), wide = dump("wide.json"), tv = dump("tv.json"),
                   back = dump("back.json");
        ASSERT_EQ(runApp(script + "dump fresh.json\n", err, options + " --window 844x390"), 0)
            << err;
        const Json fresh = dump("fresh.json");
        const Json* focused = focusedIn(before["scene"]);
        ASSERT_NE(focused, nullptr);
        const std::vector<std::string> choices = {"setting_difficulty 2", "setting_chess_color 1",
                                                  "setting_order 0"};
        for (const Json* after : {&before, &wide, &tv, &back}) {
            ASSERT_NE(panelOn((*after)["scene"], "SettingPanel"), nullptr);
            EXPECT_EQ(selectedOptions((*after)["scene"]), choices);
            const Json* still = focusedIn((*after)["scene"]);
            ASSERT_NE(still, nullptr);
            EXPECT_EQ((*still)["name"].text, (*focused)["name"].text);
        }
        // Laid out as a start at that size would be, and back again as before.
        EXPECT_EQ(namedBoxes(wide["scene"]), namedBoxes(fresh["scene"]));
        EXPECT_EQ(namedBoxes(back["scene"]), namedBoxes(before["scene"]));
        // Right to left the wide rows mirror too: the first option on the right.
        const Box first = boxOf(findNamed(wide["scene"], "setting_difficulty 0"));
        const Box last = boxOf(findNamed(wide["scene"], "setting_difficulty 2"));
        const Box colour = boxOf(findNamed(wide["scene"], "setting_chess_color 0"));
        if (std::string(lang) == "ar") {
            EXPECT_GT(first.x, last.x);
            EXPECT_LT(colour.x, last.x);
        } else {
            EXPECT_LT(first.x, last.x);
            EXPECT_GT(colour.x, last.x);
        }
    }
}

TEST_F(ScreenShapeScenarioTest, TheWindowLineTakesWholePixelsWithinTheWindowLimits) {
    struct Case {
        const char* line;
        bool ok;
    };
    const Case cases[] = {
        {"window 800 450", true},    {"window 120 8192", true},   {"window 119 800", false},
        {"window 800 8193", false},  {"window 800.5 450", false}, {"window 800", false},
        {"window 800 450 1", false}, {"window wide tall", false},
    };
    for (const Case& c : cases) {
        std::string err;
        int status = runApp(std::string("wait 0.1\n") + c.line + "\n", err, " --lang en");
        EXPECT_EQ(status, c.ok ? 0 : 2) << c.line << ": " << err;
        if (!c.ok) {
            EXPECT_NE(err.find("window needs W H"), std::string::npos) << err;
        }
    }
}

}  // namespace
