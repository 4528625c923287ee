// The tessel program from the outside: command lines and scripts it must refuse with a clear
// message and status, a window mode without a display, and SIGTERM during a long script.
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
        {"a script that is a folder", "--headless --gallery --script .", "SDL_VIDEODRIVER=dummy ",
         2, "is a folder", false},
        {"headless without a script", "--headless --gallery", "SDL_VIDEODRIVER=dummy ", 2,
         "--headless needs --script FILE", true},
        {"a window no display shows", "--gallery --window 16384x1", "SDL_VIDEODRIVER=dummy ", 2,
         "--window needs", true},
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

TEST_F(CommandLineTest, AHugeBadLineIsQuotedCutShort) {
    // Just under the longest line a script may hold (longer ones are refused unread).
    write("long.txt", "wait 0\ntap 1 " + std::string(60 * 1000, 'x') + "\n");
    std::string err;
    EXPECT_EQ(runTessel("--headless --gallery --script long.txt", err), 2);
    EXPECT_EQ(err.rfind("long.txt:2: bad number in 'tap 1 xxx", 0), 0u) << err.substr(0, 200);
    EXPECT_LT(err.size(), 1000u);
}

TEST_F(CommandLineTest, SigtermEndsALongScriptAtOnce) {
    // The script says it is running (its first dump), then would wait for days of frames.
    write("long.txt", "dump running.json\nwait 1000000\n");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string data = dir + "/data";
        std::string err = dir + "/err.txt";
        int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::chdir(dir.c_str());
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execl(TESSEL_BINARY, TESSEL_BINARY, "--headless", "--gallery", "--data-dir", data.c_str(),
                "--script", "long.txt", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Wait (a minute at most) for the dump: by then the handlers are in place.
    struct stat info;
    for (int i = 0; i < 6000 && ::stat((dir + "/running.json").c_str(), &info) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    std::string err = readFile(dir + "/err.txt");
    EXPECT_NE(err.find("long.txt:2: stopped by SIGTERM"), std::string::npos) << err;
}

}  // namespace
