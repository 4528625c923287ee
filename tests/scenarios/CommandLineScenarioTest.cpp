// The tessel program from the outside: command lines and scripts it must refuse with a clear
// message and status, a window mode without a display, and SIGTERM during a long script.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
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
    // Starts tessel headless in dir on data folder `data` (a name in dir) under `script`,
    // its stderr in errName; returns its process.
    pid_t startTessel(const std::string& data, const std::string& script,
                      const std::string& errName, const std::string& lang = "en") {
        pid_t child = ::fork();
        if (child == 0) {
            std::string err = dir + "/" + errName;
            int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 2);
            if (::chdir(dir.c_str()) != 0) ::_exit(126);
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::execl(TESSEL_BINARY, TESSEL_BINARY, "--headless", "--lang", lang.c_str(),
                    "--data-dir", data.c_str(), "--script", script.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return child;
    }
    // Waits (a minute at most) until name exists in dir.
    bool waitFor(const std::string& name) {
        struct stat info;
        for (int i = 0; i < 6000; ++i) {
            if (::stat((dir + "/" + name).c_str(), &info) == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // The exit status of child, waited for at most a minute (then it is killed: -1).
    int finish(pid_t child) {
        for (int i = 0; i < 6000; ++i) {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child)
                return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    // Every file under dir/data with its content, to see that nothing changed.
    std::string snapshot(const std::string& data) {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir + "/" + data))
            all += entry.path().string() + "\n" + readFile(entry.path().string()) + "\n";
        return all;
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
        // Empty would be the player's real profile, not the folder a run asked for.
        {"an empty data folder", "--headless --gallery --script x --data-dir ''",
         "SDL_VIDEODRIVER=dummy ", 2, "--data-dir needs a folder", true},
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

namespace {

TEST_F(CommandLineTest, ASecondCopyOnAHeldFolderSaysSoAndWritesNothing) {
    // The player's folder: settings with a saved game of each kind.
    std::filesystem::create_directories(dir + "/data");
    write("data/settings.plist",
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
          "<key>isHavaSaveFileXml_tessel</key><integer>1</integer>"
          "<key>ajadyhgerjhacjskkdsds</key><string>6|6#7|5</string>"
          "<key>kdjaedlkdfajkldkemnm</key><string>6|6#8|5</string></dict></plist>");
    // The first copy plays on: it is up (its dump) and waits for days of frames.
    write("first.txt", "dump first.json\nwait 1000000\n");
    pid_t first = startTessel("data", "first.txt", "first-err.txt");
    ASSERT_TRUE(waitFor("first.json"));
    const std::string before = snapshot("data");
    ASSERT_FALSE(before.empty());

    // A second copy on the same folder, and one on a folder of its own (unaffected).
    // The second copy also changes a setting (fullscreen), which it would write on leaving.
    write("second.txt",
          "wait 0.5\nkey f11\ndump second.json\npress name=already open ok\nwait 1\n");
    write("own.txt", "wait 0.5\nkey f11\ndump own.json\n");
    const struct {
        const char* name;
        const char* data;
        const char* script;
        const char* dump;
        bool held;
    } cases[] = {
        {"the same folder", "data", "second.txt", "second.json", true},
        {"a folder of its own", "own-data", "own.txt", "own.json", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pid_t copy = startTessel(c.data, c.script, "copy-err.txt");
        EXPECT_EQ(finish(copy), 0);
        const std::string err = readFile(dir + "/copy-err.txt");
        const std::string dump = readFile(dir + "/" + c.dump);
        EXPECT_EQ(err.find("the game is already open") != std::string::npos, c.held) << err;
        EXPECT_EQ(dump.find("Tessel is already open in another window.") != std::string::npos,
                  c.held);
        if (c.held) {
            EXPECT_NE(err.find("the game quit"), std::string::npos) << "its OK ends it: " << err;
        } else {
            EXPECT_TRUE(std::filesystem::exists(dir + "/own-data/settings.plist"));
        }
    }
    EXPECT_EQ(snapshot("data"), before) << "the second copy wrote into the first one's folder";

    ::kill(first, SIGTERM);
    EXPECT_EQ(finish(first), 128 + SIGTERM);
}

TEST_F(CommandLineTest, PipesWhereFilesBelongNeverHangTheGame) {
    // Each run would wait for ever on a blocking open; each must end by itself (the minute
    // of finish() is only a watchdog), or at SIGTERM where it waits for input.
    const struct {
        const char* name;
        const char* pipe;    // made with mkfifo, in dir
        const char* script;  // its text, or empty: the pipe is the script
        bool needsSigterm;
        int status;
        const char* message;
    } cases[] = {
        {"settings.plist a pipe", "data/settings.plist", "wait 0.5\ndump s.json\n", false, 0,
         "is not read: it is no regular file"},
        {"a dump into a pipe nobody reads", "out.fifo", "dump out.fifo\n", false, 2,
         "s.txt:1: dump: cannot write"},
        {"a script from a pipe nobody writes", "script.fifo", "", true, 128 + SIGTERM,
         "script.fifo:1: stopped by SIGTERM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(dir + "/data");
        std::string pipe = dir + "/" + c.pipe;
        ::unlink(pipe.c_str());
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
        std::string script = "s.txt";
        if (*c.script) {
            write(script, c.script);
        } else {
            script = c.pipe;
        }
        pid_t run = startTessel("data", script, "pipe-err.txt");
        if (c.needsSigterm) {
            // Once it has the pipe open its handlers are in place: they come first.
            bool open = false;
            for (int i = 0; i < 6000 && !open; ++i) {
                std::error_code ignored;
                std::string fds = "/proc/" + std::to_string(run) + "/fd";
                for (const auto& fd : std::filesystem::directory_iterator(fds, ignored))
                    open = open || std::filesystem::read_symlink(fd.path(), ignored) == pipe;
                if (!open) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            EXPECT_TRUE(open) << "the script pipe was never opened";
            ::kill(run, SIGTERM);
        }
        EXPECT_EQ(finish(run), c.status);
        std::string err = readFile(dir + "/pipe-err.txt");
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        ::unlink(pipe.c_str());
    }
}

TEST_F(CommandLineTest, TheStartRemovesOnlyOurOwnLeftovers) {
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    std::filesystem::create_directories(dir + "/data");
    const struct {
        std::string name;
        bool removed;
    } files[] = {
        {"settings.plist.tmp." + dead + ".0.a1b2c3", true},
        {"settings.plist.tmp." + std::to_string(::getpid()) + ".0.a1b2c3", false},
        {"settings.plist.tmp." + dead + ".0.notes", false},
        {"history.txt.tmp." + dead + ".0.a1", false},
    };
    for (const auto& f : files) write("data/" + f.name, "x");
    write("s.txt", "wait 0.1\n");
    EXPECT_EQ(finish(startTessel("data", "s.txt", "err.txt")), 0);
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(std::filesystem::exists(dir + "/data/" + f.name), !f.removed);
    }
}

}  // namespace
