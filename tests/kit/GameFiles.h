// The game's files for a test: the cooked resources on the search path, and the writable
// folder and settings store inside the test's scratch folder; close() puts the paths back.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "kit/ZonSettings.h"
#include "tests/engine/io/TempDir.h"

class GameFiles {
  public:
    // storeName is the settings file's name inside dir.
    void open(const TempDir& dir, const std::string& storeName) {
        engine::FileUtils& files = engine::FileUtils::instance();
        _oldPaths = files.searchPaths();
        files.setSearchPaths({TESSEL_RESOURCE_DIR});
        files.setWritableDir(dir.file("data"));
        std::filesystem::create_directories(dir.file("data"));
        _store = std::make_unique<engine::Settings>(dir.file(storeName));
        ZonSettings::setStore(_store.get());
    }

    // After everything that writes settings is gone.
    void close() {
        ZonSettings::setStore(nullptr);
        _store.reset();
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setSearchPaths(_oldPaths);
        files.setWritableDir("");
    }

  private:
    std::vector<std::string> _oldPaths;
    std::unique_ptr<engine::Settings> _store;
};
