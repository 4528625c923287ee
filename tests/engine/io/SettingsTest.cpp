// The settings store: values survive a reopen, a crash before the rename never costs the good
// file, broken files are set aside, and a type mismatch reads as the default.
#include "engine/io/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/engine/io/FileSizeLimit.h"
#include "tests/engine/io/TempDir.h"

using engine::Settings;

namespace fs = std::filesystem;

namespace {

// Drives a Settings store against real files in a scratch directory. Most tests put in a sample
// derived from one number, flush it, and open a second store on the same path, so the values
// checked come from disk and not from memory. The sample must match expectSample: the flag is the
// number's oddness, and the text carries the number along with a non-ASCII letter and the
// characters that XML has to escape. The remaining tests plant broken, half-written or linked
// files first and look at what the store returns, logs and leaves in the folder.
void storeSample(Settings& store, int number) {
    store.setInteger("number", number);
    store.setBool("flag", number % 2 == 1);
    store.setString("text", "Fünf & <five> \"" + std::to_string(number) + "\"");
}

// The fallbacks for the number and the flag differ from the stored values, so a key that was lost
// fails the check. For 41 the flag must read true while its fallback is 41 % 2 == 0, which is
// false.
void expectSample(const Settings& store, int number) {
    EXPECT_EQ(store.getInteger("number", -1), number);
    EXPECT_EQ(store.getBool("flag", number % 2 == 0), number % 2 == 1);
    EXPECT_EQ(store.getString("text"), "Fünf & <five> \"" + std::to_string(number) + "\"");
}

}  // namespace

TEST(Settings, ValuesSurviveAReopen) {
    TempDir dir;
    const std::string path = dir.file("settings.plist");
    {
        Settings store(path);
        // No file exists yet, so opening must succeed and each lookup must give the fallback of
        // its own call.
        EXPECT_EQ(store.getInteger("number", 3), 3);
        EXPECT_EQ(store.getString("text", "none"), "none");
        storeSample(store, 41);
        // Set and removed before the flush, so the key must not reach the file.
        store.setInteger("gone", 5);
        store.remove("gone");
        // Keys are data: a key that looks like a path is stored inside the file, nowhere else.
        store.setString("../../escape/attempt", "kept");
        ASSERT_TRUE(store.flush());
        // Set after the flush and then left to the destructor. The reopened store must not have
        // it, which pins down that destroying a store does not write it.
        store.setInteger("unflushed", 1);
    }
    // Only the store itself is left: no temporary file, nothing named after a key.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    Settings reopened(path);
    expectSample(reopened, 41);
    EXPECT_FALSE(reopened.has("gone"));
    EXPECT_FALSE(reopened.has("unflushed"));
    // The key comes back unchanged, slashes and dots included.
    EXPECT_EQ(reopened.getString("../../escape/attempt"), "kept");
}

TEST(Settings, ATornTemporaryFileNeverReplacesTheGoodOne) {
    TempDir dir;
    const std::string path = dir.file("settings.plist");
    {
        Settings store(path);
        storeSample(store, 1);
        ASSERT_TRUE(store.flush());
    }
    // A crash between writing the temporary file and renaming it leaves half a file behind.
    dir.write("settings.plist.tmp", "<?xml version=\"1.0\"?><plist><dict><key>number</key><int");
    {
        Settings store(path);
        // The old values must still load with the torn file lying beside them: loading reads the
        // settings file alone and does not pick up the leftover.
        expectSample(store, 1);
        storeSample(store, 2);
        // This flush meets a leftover under the temporary name and must still succeed, and the
        // name must be free again afterwards.
        ASSERT_TRUE(store.flush());
    }
    Settings reopened(path);
    expectSample(reopened, 2);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST(Settings, AFailedFlushKeepsTheOldFileAndThePendingChanges) {
    TempDir dir;
    const std::string path = dir.file("settings.plist");
    Settings store(path);
    storeSample(store, 1);
    ASSERT_TRUE(store.flush());
    // The raw bytes are kept, because comparing values alone would miss a file that was rewritten
    // in another form.
    const std::string good = dir.read("settings.plist");

    // A disk that fills up after a few bytes makes the write fail.
    storeSample(store, 2);
    {
        // The limit lives only in this block, so the same store can flush normally further down.
        FileSizeLimit full(16);
        LogCapture log;
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(log.lines.size(), 1u);
    }
    EXPECT_EQ(dir.read("settings.plist"), good);
    // The half-written temporary file is gone too.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    // No setter is called between the failed flush and this one. As a flush with nothing changed
    // writes nothing, the second sample reaches the disk only if the failure left the changes
    // marked as pending.
    ASSERT_TRUE(store.flush());
    expectSample(Settings(path), 2);
}

TEST(Settings, WhatSitsWhereTheOldTemporaryFileWentIsNeverWrittenThrough) {
    const struct {
        const char* name;
        // Chooses which harm to look for: an existing target must keep its words, a missing one
        // must not come into being.
        bool targetExists;
    } cases[] = {
        {"a link to a file of the user's", true},
        {"a dangling link", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("settings.plist");
        const std::string victim = dir.file("elsewhere/notes.txt");
        if (c.targetExists) dir.write("elsewhere/notes.txt", "the user's own words");
        // Needed for the dangling link, where nothing has made the folder yet. Without it a write
        // through the link would fail for lack of a folder, and the test would pass for the wrong
        // reason.
        fs::create_directories(dir.file("elsewhere"));
        fs::create_symlink(victim, path + ".tmp");

        Settings store(path);
        storeSample(store, 3);
        ASSERT_TRUE(store.flush());

        if (c.targetExists) {
            EXPECT_EQ(dir.read("elsewhere/notes.txt"), "the user's own words");
        } else {
            // The check follows links, but the path given is the target itself, so it tells
            // whether a file was created there.
            EXPECT_FALSE(fs::exists(victim));
        }
        // symlink_status looks at the entry itself and does not follow links. A plain existence
        // check would also accept a settings file that had become the link through the rename.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        expectSample(Settings(path), 3);
    }
}

// Here the file as a whole cannot be used, unlike a single bad value, so nothing from it may be
// loaded, not even the number that the truncated case begins with.
TEST(Settings, AnUnreadableFileIsSetAsideAndDefaultsApply) {
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty file", ""},
        {"garbage", "\x89PNG\r\n\x1a\n binary"},
        {"truncated", "<plist version=\"1.0\"><dict><key>number</key><integer>4"},
        {"wrong root", "<plist><array><integer>1</integer></array></plist>"},
        {"key without a value", "<plist><dict><key>number</key></dict></plist>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("settings.plist");
        dir.write("settings.plist", c.content);
        // Set up before the store, because the file is read and the message logged while the store
        // is constructed.
        LogCapture log;
        Settings store(path);
        EXPECT_EQ(store.getInteger("number", 3), 3);
        EXPECT_TRUE(store.values().empty());
        // The file is moved, not copied: the old name is free and the full bytes sit under the new
        // one.
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(dir.read("settings.plist.corrupt"), c.content);
        // Stops the test here if nothing was logged, since back() on an empty vector is undefined.
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines.back().find(".corrupt"), std::string::npos) << log.lines.back();

        // The game goes on and writes a fresh store beside the set-aside one.
        storeSample(store, 7);
        ASSERT_TRUE(store.flush());
        expectSample(Settings(path), 7);
    }
}

TEST(Settings, EveryBrokenFileKeepsItsOwnCopy) {
    TempDir dir;
    const std::string path = dir.file("settings.plist");
    // A folder already holds the first copy's name: the copies go to the next free names.
    fs::create_directory(path + ".corrupt");
    const char* broken[] = {"first broken file", "second", "<plist><dict><key>third"};
    for (const char* content : broken) {
        // From the second round on this replaces the good file that the previous round flushed, so
        // each round starts from a broken file again.
        dir.write("settings.plist", content);
        LogCapture log;
        Settings store(path);
        EXPECT_TRUE(store.values().empty());
        storeSample(store, 1);
        ASSERT_TRUE(store.flush());
    }
    // The plain name is taken by the folder, so numbering starts at 1 and goes up by one for each
    // broken file, in the order they were met.
    EXPECT_EQ(dir.read("settings.plist.corrupt.1"), broken[0]);
    EXPECT_EQ(dir.read("settings.plist.corrupt.2"), broken[1]);
    EXPECT_EQ(dir.read("settings.plist.corrupt.3"), broken[2]);
    EXPECT_TRUE(fs::is_directory(path + ".corrupt"));
    expectSample(Settings(path), 1);
}

TEST(Settings, ABrokenFileThatCannotBeSetAsideIsNeverOverwritten) {
    TempDir dir;
    const std::string path = dir.file("settings.plist");
    // Takes up each name the store may try: n = 0 gives ".corrupt", n = 1 gives ".corrupt.1", and
    // so on up to kMaxSetAside - 1.
    for (int n = 0; n < Settings::kMaxSetAside; ++n)
        fs::create_directory(path + ".corrupt" + (n == 0 ? "" : "." + std::to_string(n)));
    dir.write("settings.plist", "broken and nowhere to go");
    LogCapture log;
    Settings store(path);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("cannot be moved aside"), std::string::npos)
        << log.lines.back();
    EXPECT_EQ(store.getInteger("number", 3), 3);
    storeSample(store, 5);
    // There are changes to write, yet the flush must refuse, because writing would destroy the
    // only copy of the broken file.
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(dir.read("settings.plist"), "broken and nowhere to go");
    // The game still runs on what it was given in memory.
    expectSample(store, 5);
}

// The plist is well formed as a whole here, so only the entry that cannot be read is dropped and
// the file stays where it is.
TEST(Settings, OneBadValueFallsBackAloneAndTheOtherKeysLoad) {
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"integer out of range", "<integer>99999999999999999999</integer>"},
        {"integer that is a word", "<integer>four</integer>"},
        {"real out of range", "<real>1e999</real>"},
        {"unknown tag", "<date>2026-12-24</date>"},
        {"bad value nested inside", "<dict><key>x</key><integer>1.5</integer></dict>"},
        {"element inside a string", "<string>a<b/>c</string>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("settings.plist");
        // The bad entry stands between two good ones, so finding the text shows that loading went
        // on past it.
        dir.write("settings.plist", std::string("<plist><dict>"
                                                "<key>number</key><integer>7</integer>"
                                                "<key>bad</key>") +
                                        c.value +
                                        "<key>text</key><string>kept</string>"
                                        "</dict></plist>");
        LogCapture log;
        Settings store(path);
        EXPECT_EQ(store.getInteger("number", -1), 7);
        EXPECT_EQ(store.getString("text"), "kept");
        // A bad value counts as absent, not as zero or empty. In the nested case the 1.5 inside
        // the dictionary drops the whole entry.
        EXPECT_FALSE(store.has("bad"));
        EXPECT_EQ(store.getInteger("bad", 3), 3);
        EXPECT_TRUE(fs::exists(path));
        EXPECT_FALSE(fs::exists(path + ".corrupt"));
        ASSERT_FALSE(log.lines.empty());
        // The message must name the top-level key, also when the bad value is nested under another
        // key.
        EXPECT_NE(log.lines.back().find("'bad'"), std::string::npos) << log.lines.back();
    }
}

// No conversion takes place between types, with one exception: an integer can be read as a flag.
TEST(Settings, AValueOfAnotherTypeReadsAsTheDefault) {
    TempDir dir;
    const std::string path = dir.file("settings.plist");
    dir.write("settings.plist",
              "<plist><dict>"
              "<key>int</key><integer>5</integer>"
              "<key>zero</key><integer>0</integer>"
              "<key>big</key><integer>4294967296</integer>"
              "<key>str</key><string>12</string>"
              "<key>bool</key><true/>"
              "<key>real</key><real>2.5</real>"
              "<key>list</key><array><integer>1</integer></array>"
              "</dict></plist>");
    Settings store(path);
    EXPECT_EQ(store.getString("int", "d"), "d");
    EXPECT_EQ(store.getInteger("str", -1), -1);
    EXPECT_EQ(store.getInteger("bool", -1), -1);
    EXPECT_EQ(store.getInteger("real", -1), -1);
    EXPECT_EQ(store.getInteger("list", -1), -1);
    // 4294967296 is 2 to the 32nd, so keeping only its low 32 bits would give 0. Getting -1 shows
    // that the range is checked before narrowing.
    EXPECT_EQ(store.getInteger("big", -1), -1);  // does not fit an int
    EXPECT_EQ(store.getString("bool", "d"), "d");
    EXPECT_EQ(store.getBool("str", true), true);
    EXPECT_EQ(store.getBool("real", true), true);
    // Flags written as 0 or 1 read back as booleans.
    EXPECT_EQ(store.getBool("int", false), true);
    // The fallback is the opposite of the expected flag, so the result can only come from the
    // stored 0.
    EXPECT_EQ(store.getBool("zero", true), false);
    EXPECT_EQ(store.getInteger("int", -1), 5);
}

TEST(Settings, FlushWritesOnlyWhenSomethingChanged) {
    TempDir dir;
    const std::string path = dir.file("settings.plist");
    Settings store(path);
    // With nothing to write a flush still counts as a success, and it leaves no empty file behind.
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(path));
    store.setInteger("a", 1);
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(fs::exists(path));
    // Removing the file makes a later write visible: if the next flush wrote anything, the file
    // would be back.
    fs::remove(path);
    store.setInteger("a", 1);  // the same value: nothing to write
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(path));
}
