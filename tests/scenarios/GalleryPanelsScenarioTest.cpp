// The gallery's panel page under a script: every dialog opens from its own button, the back
// key reaches the dialog instead of closing the program, the lottery ends by itself with one
// answer that matches its board, and the waiting strip shows.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

// Plays one script through the gallery and then walks its dumps in pairs, one with a dialog open
// and one after it has gone, ending with the waiting strip. panelOn finds a dialog among the
// scene's direct children by type, tag and z together, so a null result stands for a closed
// dialog. The event helpers read the same dumps to tell which callback, platform call or sound
// went with each step.
const Json* panelOn(const Json& scene, const std::string& type) {
    for (const Json& child : scene["children"].items)
        if (child["type"].text == type && child["tag"].number == 16716340 &&
            child["z"].number == 900)
            return &child;
    return nullptr;
}

// Repeated events each add one, so an expected count of 1 also rules out a second firing.
int eventCount(const Json& dump, const std::string& kind, const std::string& call) {
    int n = 0;
    for (const Json& e : dump["events"].items)
        if (e["kind"].text == kind && e["call"].text == call) ++n;
    return n;
}

// The emptiness test comes before items[0] is read, so a sound event without arguments is passed
// over.
bool playedSound(const Json& dump, const std::string& file) {
    for (const Json& e : dump["events"].items)
        if (e["kind"].text == "sound" && !e["args"].items.empty() &&
            e["args"].items[0].text == file)
            return true;
    return false;
}

class GalleryPanelsScenarioTest : public ScenarioFixture {};

TEST_F(GalleryPanelsScenarioTest, EachDialogOpensOnItsOwnAndTheBackKeyReachesIt) {
    std::string err;
    ASSERT_EQ(runGallery(std::string(SCENARIO_DIR) + "/gallery_panels.txt", err, "--lang en "), 0)
        << err;

    Json confirm = dump("confirm.json");
    // The pointer refers into the parsed document, so confirm must stay alive as long as dialog is
    // used.
    const Json* dialog = panelOn(confirm["scene"], "ConfirmPanel");
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(findBy(*dialog, "text", "You have an unfinished game. Continue it?"), nullptr);
    EXPECT_NE(findBy(*dialog, "text", "Continue"), nullptr);
    Json closed = dump("confirm_closed.json");
    EXPECT_EQ(panelOn(closed["scene"], "ConfirmPanel"), nullptr);
    EXPECT_EQ(eventCount(closed, "gallery", "cancel"), 1);
    // Zero here, with one cancel above, shows that the dialog took the key and the gallery's own
    // back event did not fire.
    EXPECT_EQ(eventCount(closed, "gallery", "back"), 0);

    Json spun = dump("lottery_result.json");
    const Json* lottery = panelOn(spun["scene"], "RandomColorPanel");
    ASSERT_NE(lottery, nullptr);
    EXPECT_TRUE(playedSound(spun, "sound/effect_turntable.mp3"));
    const bool blackShown = findBy(*lottery, "text", "Black first") != nullptr;
    const bool whiteShown = findBy(*lottery, "text", "White first") != nullptr;
    // Unequal bools mean exactly one answer is on the panel; both or neither would fail.
    EXPECT_NE(blackShown, whiteShown);
    Json done = dump("lottery_done.json");
    EXPECT_EQ(panelOn(done["scene"], "RandomColorPanel"), nullptr);
    // The expected event follows from the text seen earlier: if the board showed black, black must
    // be reported once and white not at all.
    EXPECT_EQ(eventCount(done, "gallery", "lottery: black first"), blackShown ? 1 : 0);
    EXPECT_EQ(eventCount(done, "gallery", "lottery: white first"), whiteShown ? 1 : 0);

    Json result = dump("result.json");
    const Json* over = panelOn(result["scene"], "GameOverPanel");
    ASSERT_NE(over, nullptr);
    EXPECT_NE(findBy(*over, "text", "White Wins"), nullptr);
    EXPECT_EQ(eventCount(result, "platform", "showInterstitialAd"), 1);
    Json restarted = dump("result_closed.json");
    EXPECT_EQ(panelOn(restarted["scene"], "GameOverPanel"), nullptr);
    EXPECT_EQ(eventCount(restarted, "gallery", "restart"), 1);

    Json waiting = dump("waiting.json");
    const Json* strip = findNamed(waiting["scene"], "panel waiting strip");
    ASSERT_NE(strip, nullptr);
    // Finding the strip by name does not prove it shows, as a hidden node can be in the dump too.
    EXPECT_TRUE((*strip)["visible"].flag);
    EXPECT_NE(findBy(*strip, "text", "Thinking…"), nullptr);
}

}  // namespace
