// tessel: the desktop game in a window, or headless under a script (--headless --script).
#include <cstdio>
#include <string>
#include <vector>

#include "app/AlreadyOpenScene.h"
#include "app/gallery/GalleryScene.h"
#include "engine/core/RandomEngine.h"
#include "engine/draw/RenderView.h"
#include "engine/headless/LaunchOptions.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "rules/Random.h"
#include "shell/TesselApp.h"

#ifdef TESSEL_WEB
#include "engine/web/WebPage.h"
#endif

#ifndef TESSEL_VERSION
#define TESSEL_VERSION "unknown"
#endif

using namespace engine;

int main(int argc, char** argv) {
    LaunchOptions& options = LaunchOptions::instance();
    std::string error;
    if (!options.parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::fprintf(stderr, "tessel: %s\n%s", error.c_str(), LaunchOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(LaunchOptions::usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tessel %s\n", TESSEL_VERSION);
        return 0;
    }
    if (options.hasSeed) {
        // One seed for both generators, so a scripted run repeats exactly.
        seedRandomEngine(options.seed);
        _setRandomSeed(options.seed);
    }
    if (!options.lang.empty()) setLanguageOverride(options.lang);
    if (!options.dataDir.empty()) FileUtils::instance().setWritableDir(options.dataDir);
    // One writer per data folder, decided before anything reads or writes there: a second
    // copy on the same folder would put its own view of the saved games over the first's.
    bool heldElsewhere = false;
    std::string dataDir = FileUtils::instance().writableDir();
    if (!dataDir.empty()) {
        heldElsewhere = DataFolderLock::acquire(dataDir) == DataFolderLock::State::Elsewhere;
        // What a kill during an earlier save left behind: ours alone, only when the writer
        // is gone, and only by the copy that holds the folder (the lock says so on stderr).
        if (!heldElsewhere) FileUtils::removeLeftoverTemporaries(dataDir, Settings::kFileName);
    }
    // Installed, the resources sit in ../share/tessel beside bin/, wherever the prefix is.
    FileUtils::instance().addSearchPath(FileUtils::executableDir() + "/../share/tessel");
    // The window comes back as it was left, unless --window asks for a size; headless runs
    // keep their fixed size so that scripts see the same screen every time.
    RenderView::setDefaultWindowSize(options.hasWindowSize || options.headless
                                         ? options.windowSize
                                         : Application::storedWindowSize(options.windowSize));
    int windowX = 0, windowY = 0;
    if (!options.headless && Application::storedWindowPosition(windowX, windowY))
        RenderView::setDefaultWindowPosition(windowX, windowY);

#ifdef TESSEL_WEB
    // The page's frames outlive main(), and so must the application.
    prepareWebPage();
    static TesselApp app;
#else
    TesselApp app;
#endif
    if (heldElsewhere) {
        app.setFirstSceneMaker([]() -> Scene* { return AlreadyOpenScene::create(); });
    } else if (options.gallery) {
        app.setFirstSceneMaker([]() -> Scene* { return GalleryScene::create(); });
    }
    if (!app.launch(options.headless)) {
        app.shutdown();
        return 1;
    }
    int rc = 0;
    if (options.headless) {
        ScriptRunner::frame();  // the first scene enters the stage
        ScriptRunner runner;
        rc = runner.runFile(options.script);
    } else {
        rc = app.run();
    }
    // Whether the game ended, the script did or a stop signal came: what changed is kept.
    Settings::instance().flush();
    app.shutdown();
    return rc;
}
