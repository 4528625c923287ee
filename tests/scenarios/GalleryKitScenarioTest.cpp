// The gallery's kit page under a script: every labelled button carries its tagged label, the
// stones show their marker and winning ring, and the toast sits over everything.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Json.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const Json* findNamed(const Json& node, const std::string& name) {
    if (node["name"].text == name) return &node;
    for (const Json& child : node["children"].items)
        if (const Json* found = findNamed(child, name)) return found;
    return nullptr;
}

int countTagged(const Json& node, double tag) {
    int n = node["tag"].number == tag ? 1 : 0;
    for (const Json& child : node["children"].items) n += countTagged(child, tag);
    return n;
}

bool visibleFrame(const Json& node, const std::string& frame) {
    for (const Json& child : node["children"].items)
        if (child["frame"].text == frame && child["visible"].flag) return true;
    return false;
}

TEST(GalleryKitScenarioTest, TheKitPageShowsEveryProductAndAToast) {
    char pattern[] = "/tmp/tessel-kit-scenario-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    std::string cmd = "cd '" + dir + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                      "SDL_NO_SIGNAL_HANDLERS=1 '" + TESSEL_BINARY +
                      "' --headless --gallery --lang en --seed 7 --data-dir '" + dir +
                      "/data' --script '" + SCENARIO_DIR + "/gallery_kit.txt' 2> err.txt";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(dir + "/err.txt");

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
    EXPECT_FALSE(visibleFrame(*last, "chess_light.png"));
    EXPECT_TRUE(visibleFrame(*winner, "chess_light.png"));
    EXPECT_EQ((*winner)["z"].number, 99);
    bool toast = false;
    for (const Json& child : open["scene"]["children"].items)
        if (child["type"].text == "MessageToast" && child["z"].number == 999) toast = true;
    EXPECT_TRUE(toast);

    Json back;
    ASSERT_TRUE(Json::parse(readFile(dir + "/back.json"), back));
    EXPECT_EQ((*findNamed(back["scene"], "page title"))["text"].text, "Widgets");
    EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
}

}  // namespace
