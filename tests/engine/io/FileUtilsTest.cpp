// Resource lookup order, whole-file reads, the writable directory's sources, and the
// device language from the environment.
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/Language.h"
#include "tests/engine/io/TempDir.h"

using engine::FileUtils;

namespace {

// Sets or clears environment variables for one scope, restoring the old values after.
class EnvScope {
  public:
    void set(const char* name, const char* value) {
        // Only the first set of a name records the old value. The table tests set the same names
        // once per row, and recording again would make the destructor restore a row's value
        // instead of the one from before the scope. A variable that was unset is kept as nullopt,
        // which differs from one that was set but empty.
        if (_saved.find(name) == _saved.end()) {
            const char* old = ::getenv(name);
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        // Null removes the variable, while "" leaves it set and empty; the tables below use both.
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvScope() {
        for (const auto& entry : _saved) {
            if (entry.second) {
                ::setenv(entry.first.c_str(), entry.second->c_str(), 1);
            } else {
                ::unsetenv(entry.first.c_str());
            }
        }
    }

  private:
    std::map<std::string, std::optional<std::string>> _saved;
};

}  // namespace

TEST(FileUtils, FullPathTakesTheFirstRootThatHasTheFile) {
    TempDir first, second;
    first.write("res/both.plist", "first");
    second.write("res/both.plist", "second");
    second.write("res/only_second.plist", "second");
    std::filesystem::create_directories(first.file("res/dir.png"));

    FileUtils& files = FileUtils::instance();
    // The instance is shared by the tests of this process, so the old roots go back at the end;
    // the next test expects exactly the two default ones. The checks in between are EXPECT, not
    // ASSERT, so a failed one still reaches the restore.
    const auto saved = files.searchPaths();
    files.setSearchPaths({first.path(), second.path()});
    EXPECT_EQ(files.fullPath("res/both.plist"), first.file("res/both.plist"));
    EXPECT_EQ(files.fullPath("res/only_second.plist"), second.file("res/only_second.plist"));
    EXPECT_EQ(files.fullPath("res/missing.plist"), "");
    EXPECT_EQ(files.fullPath("res/dir.png"), "");  // a directory is not a resource
    // A full path comes back unchanged: the second root's copy is found although the first root,
    // searched earlier, has the same relative name.
    EXPECT_EQ(files.fullPath(second.file("res/both.plist")), second.file("res/both.plist"));
    EXPECT_EQ(files.fullPath(""), "");
    // With true the root goes to the front, even though it is already in the list, so the answer
    // for both.plist changes from the first root to the second.
    files.addSearchPath(second.path(), true);
    EXPECT_EQ(files.fullPath("res/both.plist"), second.file("res/both.plist"));
    files.setSearchPaths(saved);

    std::string text;
    EXPECT_TRUE(files.readText(first.file("res/both.plist"), text));
    EXPECT_EQ(text, "first");
    // A failed read must leave the caller's text alone, so "first" from the read above is still
    // there after both refusals.
    EXPECT_FALSE(files.readText(first.file("res/missing"), text));
    EXPECT_FALSE(files.readText(first.file("res/dir.png"), text));
    EXPECT_EQ(text, "first");
}

TEST(FileUtils, DefaultRootsAreBesideTheBinaryThenTheInstalledData) {
    const auto& paths = FileUtils::instance().searchPaths();
    // ASSERT, because the lines below index both entries.
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], FileUtils::executableDir() + "/");
    EXPECT_NE(paths[1].find("/tessel/"), std::string::npos);
}

TEST(FileUtils, WritableDirComesFromOverrideThenXdgThenHome) {
    TempDir root;
    EnvScope env;
    FileUtils& files = FileUtils::instance();
    const struct {
        const char* name;
        const char* dataDir;
        const char* xdg;
        const char* home;
        std::string expected;
    } cases[] = {
        {"override wins", "/o/data", "/x", "/h", "/o/data/"},
        {"xdg", nullptr, "/x", "/h", "/x/tessel/"},
        {"relative xdg is ignored", nullptr, "rel", "/h", "/h/.local/share/tessel/"},
        {"home", nullptr, nullptr, "/h", "/h/.local/share/tessel/"},
        {"empty xdg", nullptr, "", "/h", "/h/.local/share/tessel/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Absolute paths are moved under the temporary root, so "/x" becomes the root followed by
        // "/x", while "rel" and "" pass through unchanged. The result is a std::string, which
        // cannot be built from null, so the optional columns are checked for null before the call.
        auto inRoot = [&](const char* p) { return p && p[0] == '/' ? root.path() + p : p; };
        std::string dataDir = c.dataDir ? inRoot(c.dataDir) : "";
        std::string xdg = c.xdg ? inRoot(c.xdg) : "";
        std::string home = inRoot(c.home);
        // An empty string clears the override, which lets the rows after the first fall through to
        // the environment.
        files.setWritableDir(dataDir);
        env.set("XDG_DATA_HOME", c.xdg ? xdg.c_str() : nullptr);
        env.set("HOME", home.c_str());
        const std::string dir = files.writableDir();
        EXPECT_EQ(dir, root.path() + c.expected);
        EXPECT_TRUE(files.isDirectory(dir));  // created on demand
    }
    // EnvScope restores the variables but not this setting, which lives in the shared instance and
    // would carry over into later tests.
    files.setWritableDir("");

    // A plain file where the directory should be: no directory, said plainly.
    root.write("blocked", "x");
    // The parent of the wanted directory is a regular file, so the directory cannot be created.
    files.setWritableDir(root.file("blocked/tessel"));
    LogCapture log;
    EXPECT_EQ(files.writableDir(), "");
    EXPECT_EQ(log.lines.size(), 1u);
    files.setWritableDir("");
}

TEST(Language, DeviceLanguageFromTheEnvironment) {
    EnvScope env;
    const struct {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    } cases[] = {
        {"fr_FR:en", "de_DE.UTF-8", "it_IT", "es_ES", "fr"},
        {"", "de_DE.UTF-8", "it_IT", "es_ES", "de"},
        {nullptr, nullptr, "it_IT", "es_ES", "it"},
        {nullptr, nullptr, nullptr, "ZH_cn.UTF-8", "zh"},
        {nullptr, nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, "POSIX", nullptr, "ja_JP", "en"},
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, nullptr, "x", "en"},
        {nullptr, nullptr, nullptr, "pt", "pt"},
    };
    // Each row sets or clears all four variables, so neither the row before nor the machine's own
    // locale can decide the result.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << c.expected);
        env.set("LANGUAGE", c.language);
        env.set("LC_ALL", c.lcAll);
        env.set("LC_MESSAGES", c.lcMessages);
        env.set("LANG", c.lang);
        // The first variable that is set and not empty decides, in the order of the columns. Its
        // region, encoding and further choices are dropped and the rest is lowercased: "fr_FR:en"
        // gives "fr" and "ZH_cn.UTF-8" gives "zh". "POSIX" in LC_ALL gives "en" without going on
        // to the Japanese LANG.
        EXPECT_EQ(engine::deviceLanguage(), c.expected);
    }
    engine::setLanguageOverride("KO");
    EXPECT_EQ(engine::deviceLanguage(), "ko");
    engine::setLanguageOverride("");
    // The last row's environment is still in place, with only LANG set to "pt", so clearing the
    // override brings that back.
    EXPECT_EQ(engine::deviceLanguage(), "pt");
}
