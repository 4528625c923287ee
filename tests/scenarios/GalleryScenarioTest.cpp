// The gallery under a script: what taps, a swallowed tap, a drag and a delayed call leave in
// the dumps, the back key ending the run, and how bad scripts fail (the line named, a non-zero
// exit).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

class GalleryScenarioTest : public ScenarioFixture {
  protected:
    std::string writeScript(const std::string& text) {
        std::string path = dir + "/bad.txt";
        std::ofstream(path) << text;
        return path;
    }
};

bool hasEvent(const Json& doc, const std::string& kind, const std::string& call) {
    for (const Json& e : doc["events"].items)
        if (e["kind"].text == kind && e["call"].text == call) return true;
    return false;
}

TEST_F(GalleryScenarioTest, TapsSwallowingDraggingAndADelayedCallShowInTheDumps) {
    std::string err;
    ASSERT_EQ(runGallery(std::string(SCENARIO_DIR) + "/gallery_taps.txt", err), 0) << err;

    Json tapped = dump("tapped.json");
    const Json* target = findNamed(tapped["scene"], "tap target");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ((*target)["type"].text, "GalleryTapTarget");
    EXPECT_EQ((*target)["taps"].number, 1);
    EXPECT_EQ((*target)["frame"].text, "gallery_ring.png");

    // The panel lies over the target's right half: the tap never reaches the target.
    Json swallowed = dump("swallowed.json");
    EXPECT_EQ((*findNamed(swallowed["scene"], "tap target"))["taps"].number, 1);
    EXPECT_EQ((*findNamed(swallowed["scene"], "swallow panel"))["swallowed"].number, 1);

    // The box claimed the touch and followed it outside itself: moved by (-270, +307).
    const Json* before = findNamed(swallowed["scene"], "drag box");
    Json dragged = dump("dragged.json");
    const Json* after = findNamed(dragged["scene"], "drag box");
    ASSERT_TRUE(before && after);
    EXPECT_NEAR((*after)["position"][0].number - (*before)["position"][0].number, -270, 1e-2);
    EXPECT_NEAR((*after)["position"][1].number - (*before)["position"][1].number, 307, 1e-2);

    Json last = dump("final.json");
    EXPECT_TRUE(hasEvent(last, "gallery", "ready"));
    EXPECT_FALSE(hasEvent(tapped, "gallery", "ready"));
    EXPECT_GT(last["time"].number, 1000);
    std::ifstream png(dir + "/final.png", std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(GalleryScenarioTest, BadScriptsNameTheLineAndFail) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.1\nbogus 1 2\n", "bad.txt:2: unknown command 'bogus'"},
        {"# comment\n\ntap 10 ten\n", "bad.txt:3: bad number"},
        {"wait -1\n", "bad.txt:1: wait needs"},
        {"press text=Nowhere\n", "bad.txt:1: press: nothing visible matches 'text=Nowhere'"},
        {"press frame=gallery_star.png at=0.5\n", "bad.txt:1: press: bad at="},
        {"key nosuchkey\n", "bad.txt:1: unknown key"},
        {"dump /nonexistent/dir/x.json\n", "bad.txt:1: dump: cannot write"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(runGallery(writeScript(c.script), err), 2) << c.script;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.script << " gave: " << err;
    }
    std::string err;
    // The gallery quits on the back key: what follows never runs, and that is no error.
    EXPECT_EQ(runGallery(writeScript("key back\nbogus\n"), err), 0) << err;
    EXPECT_NE(err.find("bad.txt:1: the game quit"), std::string::npos) << err;
    EXPECT_EQ(runGallery(dir + "/missing.txt", err), 2);
    EXPECT_NE(err.find("cannot read the script"), std::string::npos) << err;
}

}  // namespace
