// What the scenario tests share: a fresh folder per test (removed afterwards), the gallery
// run headless on a script inside it, its dumps read back, and nodes found in them.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/scenarios/Json.h"

inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The first node in the tree (depth first) whose field `key` holds this text.
inline const Json* findBy(const Json& node, const std::string& key, const std::string& value) {
    if (node[key].text == value) return &node;
    for (const Json& child : node["children"].items)
        if (const Json* found = findBy(child, key, value)) return found;
    return nullptr;
}

inline const Json* findNamed(const Json& node, const std::string& name) {
    return findBy(node, "name", name);
}

class ScenarioFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/tessel-scenario-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
    // Runs the gallery headless on a script, with extra command-line options and extra
    // environment settings (each "NAME=value "); the exit code (-1 when it did not exit
    // normally), stderr in err.
    int runGallery(const std::string& script, std::string& err, const std::string& options = "",
                   const std::string& environment = "") {
        std::string cmd = "cd '" + dir + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                          "SDL_NO_SIGNAL_HANDLERS=1 " + environment + "'" + TESSEL_BINARY +
                          "' --headless --gallery " + options + "--seed 7 --data-dir '" + dir +
                          "/data' --script '" + script + "' 2> '" + dir + "/err.txt'";
        int status = std::system(cmd.c_str());
        err = readFile(dir + "/err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A dump the script wrote into the folder.
    Json dump(const std::string& name) {
        Json j;
        EXPECT_TRUE(Json::parse(readFile(dir + "/" + name), j)) << name;
        return j;
    }
    std::string dir;
};
