// tessel: the desktop game in a window, or headless under a script (--headless --script).
#include <cstdio>
#include <string>
#include <vector>

#include "app/TesselApp.h"
#include "engine/core/RandomEngine.h"
#include "engine/draw/RenderView.h"
#include "engine/headless/LaunchOptions.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "rules/Random.h"

using namespace engine;

int main(int argc, char** argv) {
    LaunchOptions& options = LaunchOptions::instance();
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(LaunchOptions::usage(), stdout);
        return 0;
    }
    std::string error;
    if (!options.parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::fprintf(stderr, "tessel: %s\n%s", error.c_str(), LaunchOptions::usage());
        return 2;
    }
    if (options.hasSeed) {
        // One seed for both generators, so a scripted run repeats exactly.
        seedRandomEngine(options.seed);
        _setRandomSeed(options.seed);
    }
    if (!options.lang.empty()) setLanguageOverride(options.lang);
    if (!options.dataDir.empty()) FileUtils::instance().setWritableDir(options.dataDir);
    RenderView::setDefaultWindowSize(options.windowSize);

    TesselApp app;
    if (!app.launch(options.headless)) {
        app.shutdown();
        return 1;
    }
    int rc = 0;
    if (options.headless) {
        ScriptRunner::frame();  // the first scene enters the stage
        if (!options.script.empty()) {
            ScriptRunner runner;
            rc = runner.runFile(options.script);
        }
    } else {
        rc = app.run();
    }
    // Whether the game ended, the script did or a stop signal came: what changed is kept.
    Settings::instance().flush();
    app.shutdown();
    return rc;
}
