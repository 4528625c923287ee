// The whole game's costs, as the player meets them (a plain program; each mode prints its
// own measurement):
//   app-bench startup [RUNS]   wall time from starting the program to its first drawn menu
//                              frame in a window (run under xvfb-run); a fresh process each run
//   app-bench memory [GAMES]   resident memory after GAMES (10) games in one headless run
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/draw/RenderView.h"
#include "engine/headless/LaunchOptions.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "shell/TesselApp.h"

using namespace engine;

namespace {

double wallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

void prepare(const std::string& dataDir) {
    FileUtils::instance().addSearchPath(TESSEL_RESOURCE_DIR, true);
    FileUtils::instance().setWritableDir(dataDir);
    std::vector<std::string> args = {"--platform", "splash=0", "--lang", "en"};
    std::string error;
    LaunchOptions::instance().parse(args, error);
}

// The child of one start-up run: the game in a window until its first menu frame is drawn.
int startupChild(const char* dataDir) {
    prepare(dataDir);
    RenderView::setDefaultWindowSize(Size(450, 800));
    TesselApp app;
    if (!app.launch(false)) return 1;
    Director* director = Director::getInstance();
    while (director->getDrawnFrames() == 0) director->mainLoop(1.0f / 60);
    // The parent stops its clock when it reads this line.
    std::printf("drawn %s\n", director->getCurrentScene() ? "menu" : "nothing");
    std::fflush(stdout);
    app.shutdown();
    return 0;
}

int startup(const char* self, int runs) {
    char pattern[] = "/tmp/tessel-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        int pipeFd[2];
        if (pipe(pipeFd) != 0) return 1;
        const double t0 = wallMs();
        pid_t pid = fork();
        if (pid == 0) {
            dup2(pipeFd[1], 1);
            close(pipeFd[0]);
            execl(self, self, "--startup-child", pattern, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFd[1]);
        char buffer[64] = {};
        const ssize_t n = read(pipeFd[0], buffer, sizeof buffer - 1);
        const double t1 = wallMs();
        close(pipeFd[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (n <= 0 || std::strncmp(buffer, "drawn menu", 10) != 0) {
            std::fprintf(stderr, "app-bench: run %d drew no menu (is there a display?)\n", i);
            return 1;
        }
        times.push_back(t1 - t0);
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "start-up to the first drawn menu frame, window 450x800, %d fresh processes: "
        "median %.1f ms, fastest %.1f ms, slowest %.1f ms\n",
        runs, times[times.size() / 2], times.front(), times.back());
    std::system((std::string("rm -rf ") + pattern).c_str());
    return 0;
}

// One game through the menu: two players to five in a row, or a few moves against the
// primary AI and a resignation; the result panel's home button back to the menu.
std::string gameScript(int game) {
    auto cell = [](int x, int y) {
        char line[80];
        std::snprintf(line, sizeof line, "press frame=game_grid.png at=%.3f,%.3f\n",
                      0.501 + (x - 6) * 0.068, 0.499 + (6 - y) * 0.068);
        return std::string(line);
    };
    std::string s;
    if (game % 2 == 0) {
        s += "press name=menu double\nwait 0.5\n";
        for (int i = 0; i < 4; ++i) s += cell(4 + i, 6) + cell(0, i + game % 7);
        s += cell(8, 6) + "wait 4.0\n";
    } else {
        s += "press name=menu single\nwait 0.5\npress name=setting ok\nwait 0.8\n";
        for (int i = 0; i < 4; ++i) s += cell(3 + 2 * i, 3 + i) + "sync\nwait 2.3\n";
        s += "press name=lose button\nwait 0.5\npress frame=btn_prompt_green.png\nwait 4.0\n";
    }
    return s + "press frame=icon_home.png\nwait 0.5\n";
}

int memory(int games) {
    char pattern[] = "/tmp/tessel-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    prepare(pattern);
    const long atStart = statusKb("VmRSS:");
    TesselApp app;
    if (!app.launch(true)) return 1;
    ScriptRunner::frame();
    ScriptRunner runner;
    if (runner.runText("wait 0.5\n", "menu") != 0) return 1;
    const long atMenu = statusKb("VmRSS:");
    long afterFirst = 0;
    for (int g = 0; g < games; ++g) {
        if (runner.runText(gameScript(g), "game " + std::to_string(g + 1)) != 0) {
            std::fprintf(stderr, "app-bench: game %d: %s\n", g + 1, runner.lastError().c_str());
            return 1;
        }
        if (g == 1) afterFirst = statusKb("VmRSS:");
    }
    const long atEnd = statusKb("VmRSS:");
    std::printf(
        "resident memory (headless, no drawing): at start %ld KiB, on the menu %ld KiB, "
        "after 2 games %ld KiB, after %d games %ld KiB (peak %ld KiB)\n",
        atStart, atMenu, afterFirst, games, atEnd, statusKb("VmHWM:"));
    app.shutdown();
    std::system((std::string("rm -rf ") + pattern).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--startup-child" && argc > 2) return startupChild(argv[2]);
    if (mode == "startup") return startup(argv[0], argc > 2 ? std::atoi(argv[2]) : 10);
    if (mode == "memory") return memory(argc > 2 ? std::atoi(argv[2]) : 10);
    std::fprintf(stderr, "usage: app-bench startup [RUNS] | memory [GAMES]\n");
    return 2;
}
