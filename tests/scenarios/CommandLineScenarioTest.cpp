// The tessel program from the outside: what it must refuse with a clear message and status.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

class CommandLineTest : public ScenarioFixture {
  protected:
    // Runs tessel with these options (and environment: "-u NAME " items first, then
    // "NAME=value " ones); the exit status, or -1 when it did not exit normally; stderr in err.
    int runTessel(const std::string& options, std::string& err,
                  const std::string& environment = "SDL_VIDEODRIVER=dummy ") {
        // env takes its -u options before any assignment.
        std::string cmd = "cd '" + dir + "' && env " + environment +
                          "SDL_AUDIODRIVER=dummy SDL_NO_SIGNAL_HANDLERS=1 '" + TESSEL_BINARY +
                          "' " + options + " --data-dir '" + dir + "/data' 2> '" + dir +
                          "/err.txt'";
        int status = std::system(cmd.c_str());
        err = readFile(dir + "/err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
    }
};

TEST_F(CommandLineTest, WhatCannotRunIsRefusedWithAMessageAndAStatus) {
    const struct {
        const char* name;
        std::string options;
        std::string environment;
        int status;
        const char* message;
        bool saysHowToRunHeadless;
    } cases[] = {
        {"a window without a display", "--gallery",
         "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ", 1, "no display found", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string err;
        EXPECT_EQ(runTessel(c.options, err, c.environment), c.status);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        if (c.saysHowToRunHeadless) {
            EXPECT_NE(err.find("--headless --script FILE"), std::string::npos) << err;
        }
    }
}

}  // namespace
