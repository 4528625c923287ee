// The screens at every shape of window, from the dumps: the phone's layout kept while taller
// than wide; wider than tall, the board filling the height beside the players and buttons,
// the decorations across the width, readable captions inside their buttons and dialogs
// fitted to the height; and a resize in the middle of a game with a dialog open, which keeps
// the game, the dialog and the focus and lays out as a start at the new size would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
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
    // Whether the dialogs, which keep the phone's frame, can show 12-pixel text here.
    bool dialogTextReadable;
};

const Shape kShapes[] = {
    {450, 800, false, true},
    {1280, 800, true, true},
    {1920, 1080, true, true},
    // A phone on its side: the dialogs' phone frame fitted to 390 pixels cannot keep its
    // captions at 12 pixels (their size is checked on the game screen and the menu).
    {844, 390, true, false},
};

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
            // The dialog as on the phone, fitted to the height and centred.
            const Box body = boxOf(findBy(settings["scene"], "image", "bgs/setting_bg.png"));
            // Centred with what hangs off it (the close button on its corner).
            EXPECT_NEAR(body.x + body.w / 2, W / 2, 0.01 * W);
            EXPECT_GE(body.y, 0);
            EXPECT_LE(body.top(), H);
            EXPECT_GT(body.h, 0.9 * H);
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
        for (const Screen& screen :
             {Screen{&menu, shape.landscape}, Screen{&game, shape.landscape},
              Screen{&settings, shape.dialogTextReadable && shape.landscape}}) {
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
