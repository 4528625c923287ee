// The gallery's kit page under a script: every labelled button carries its tagged label, the
// stones show their marker and winning ring, and the toast sits over everything.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

// Runs the gallery once on a script, then reads the scene dumps left in the test's folder and
// checks node properties in them. The two tree helpers differ in depth: countTagged recurses and
// includes the node it starts from, while visibleFrame looks at direct children only. The run and
// each parse are ASSERTs, because the checks after them read what they produced.
int countTagged(const Json& node, double tag) {
    int n = node["tag"].number == tag ? 1 : 0;
    for (const Json& child : node["children"].items) n += countTagged(child, tag);
    return n;
}

// A matching child counts only if its own visible flag is set; the flag of the node itself is not
// consulted.
bool visibleFrame(const Json& node, const std::string& frame) {
    for (const Json& child : node["children"].items)
        if (child["frame"].text == frame && child["visible"].flag) return true;
    return false;
}

class GalleryKitScenarioTest : public ScenarioFixture {};

TEST_F(GalleryKitScenarioTest, TheKitPageShowsEveryProductAndAToast) {
    std::string err;
    ASSERT_EQ(runGallery(std::string(SCENARIO_DIR) + "/gallery_kit.txt", err, "--lang en "), 0)
        << err;

    Json open;
    ASSERT_TRUE(Json::parse(readFile(dir + "/kit.json"), open));
    const Json* page = findNamed(open["scene"], "page kit");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ((*findNamed(open["scene"], "page title"))["text"].text, "Kit");
    // The six factories that end in WithLabel.
    EXPECT_EQ(countTagged(*page, 1046801), 6);
    const Json* last = findNamed(*page, "stone last move");
    const Json* winner = findNamed(*page, "stone winning");
    ASSERT_TRUE(last && winner);
    EXPECT_TRUE(visibleFrame(*last, "chess_select.png"));
    // Passes both when the child is hidden and when there is none, since visibleFrame returns
    // false either way.
    EXPECT_FALSE(visibleFrame(*last, "chess_light.png"));
    EXPECT_TRUE(visibleFrame(*winner, "chess_light.png"));
    EXPECT_EQ((*winner)["z"].number, 99);
    // Only direct children of the scene are searched, so a toast nested inside the page would not
    // count.
    bool toast = false;
    for (const Json& child : open["scene"]["children"].items)
        if (child["type"].text == "MessageToast" && child["z"].number == 999) toast = true;
    EXPECT_TRUE(toast);

    Json back;
    ASSERT_TRUE(Json::parse(readFile(dir + "/back.json"), back));
    EXPECT_EQ((*findNamed(back["scene"], "page title"))["text"].text, "Widgets");
}

}  // namespace
