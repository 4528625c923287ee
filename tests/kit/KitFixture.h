// A scratch resource tree and writable directory for one kit test, with the device language
// set by the test; the kit's singletons are released afterwards.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/Language.h"
#include "engine/io/PropertyList.h"
#include "kit/ZonTextManager.h"
#include "tests/engine/io/LogCapture.h"
#include "tests/engine/io/TempDir.h"

class KitFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::instance();
        _oldPaths = files.searchPaths();
        files.setSearchPaths({dir.path()});
        files.setWritableDir(dir.file("data"));
        ZonTextManager::releaseInstance();
    }
    void TearDown() override {
        ZonTextManager::releaseInstance();
        engine::setLanguageOverride("");
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setSearchPaths(_oldPaths);
        files.setWritableDir("");
    }

    // A string table in the resource tree.
    void writeTable(const std::string& name, const std::map<std::string, std::string>& texts) {
        engine::ValueMap map;
        for (const auto& entry : texts) map[entry.first] = engine::Value(entry.second);
        std::string text;
        ASSERT_TRUE(engine::serializePropertyList(map, text));
        dir.write(name, text);
    }

    // The language the next text-manager load sees.
    static void useLanguage(const std::string& code) {
        engine::setLanguageOverride(code);
        ZonTextManager::releaseInstance();
    }

    TempDir dir;

  private:
    std::vector<std::string> _oldPaths;
};
