// The desktop platform side in the whole program: the gallery's platform page opens the
// reward stand-in and the exit view through PlatformHandler, the reward reaches the
// advertisement state, and confirming the exit view ends the run cleanly.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

int platformCalls(const Json& dump, const std::string& call, const std::string& arg = "") {
    int n = 0;
    for (const Json& e : dump["events"].items)
        if (e["kind"].text == "platform" && e["call"].text == call &&
            (arg.empty() || (!e["args"].items.empty() && e["args"].items[0].text == arg)))
            ++n;
    return n;
}

class GalleryPlatformScenarioTest : public ScenarioFixture {
  protected:
    std::string script() const { return std::string(SCENARIO_DIR) + "/gallery_platform.txt"; }
    bool exists(const std::string& name) const { return std::ifstream(dir + "/" + name).good(); }
};

TEST_F(GalleryPlatformScenarioTest, TheRewardArrivesAndConfirmingTheExitViewQuits) {
    std::string err;
    ASSERT_EQ(runGallery(script(), err, "--lang en "), 0) << err;
    EXPECT_NE(err.find("the game quit"), std::string::npos) << err;

    Json reward = dump("reward.json");
    EXPECT_EQ(platformCalls(reward, "showRewardAd", "ok"), 1);
    EXPECT_NE(findBy(reward["scene"], "type", "DesktopNoticePanel"), nullptr);
    Json rewarded = dump("rewarded.json");
    EXPECT_NE(findBy(rewarded["scene"], "text", "reward: earned, tag 18"), nullptr);
    Json exit = dump("exit.json");
    EXPECT_EQ(platformCalls(exit, "showExitView"), 1);
    EXPECT_NE(findBy(exit["scene"], "text", "Quit the game?"), nullptr);
    EXPECT_FALSE(exists("still_running.json")) << "the script went on after the game quit";
}

TEST_F(GalleryPlatformScenarioTest, ScriptedAnswersFailTheRewardAndRefuseTheExit) {
    std::string err;
    // The same steps up to the exit view, which is answered without showing.
    std::string steps = readFile(script());
    steps = steps.substr(0, steps.find("dump exit.json")) + "dump exit.json\n";
    std::ofstream(dir + "/refused.txt") << steps;
    ASSERT_EQ(runGallery(dir + "/refused.txt", err, "--lang en --platform reward=fail,exit=no "), 0)
        << err;
    EXPECT_EQ(err.find("the game quit"), std::string::npos) << err;
    Json rewarded = dump("rewarded.json");
    EXPECT_NE(findBy(rewarded["scene"], "text", "reward: not earned, tag 18"), nullptr);
    Json exit = dump("exit.json");
    EXPECT_EQ(platformCalls(exit, "showExitView", "no"), 1);
    EXPECT_EQ(findBy(exit["scene"], "text", "Quit the game?"), nullptr);
}

}  // namespace
