// The player's data folder as a careless or hostile hand leaves it: pipes, devices and
// folders under our names, a settings file far too large, leftovers of cut-short saves, a
// folder held by another copy. Nothing blocks, nothing foreign is removed, nothing is lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/DataFolderLock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LineFile.h"
#include "engine/io/LineReader.h"
#include "engine/io/Settings.h"
#include "tests/engine/io/TempDir.h"

using engine::FileUtils;
using engine::Settings;

namespace fs = std::filesystem;

namespace {

// The number of a process that has ended and been reaped.
long deadPid() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<long>(child);
}

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Whatever the kind of file sits under the store's name, each of these must come back at
// once (a pipe nobody writes would hang a blocking open for good).
enum class Kind { Fifo, Folder, DeviceLink };

void makeOdd(const std::string& path, Kind kind) {
    if (kind == Kind::Fifo) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    } else if (kind == Kind::Folder) {
        ASSERT_TRUE(fs::create_directory(path));
    } else {
        fs::create_symlink("/dev/zero", path);
    }
}

}  // namespace

TEST(OddFiles, WhatIsNoRegularFileIsNeitherReadNorWrittenNorMoved) {
    const struct {
        const char* name;
        Kind kind;
    } cases[] = {{"a named pipe", Kind::Fifo},
                 {"a folder", Kind::Folder},
                 {"a link to /dev/zero", Kind::DeviceLink}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("settings.plist");
        makeOdd(path, c.kind);
        LogCapture log;
        Settings store(path);
        EXPECT_TRUE(store.values().empty());
        store.setInteger("level", 2);
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(store.getInteger("level"), 2);  // kept in memory for this run
        // Still the same odd thing under the same name, and nothing set aside or left beside.
        struct stat info;
        ASSERT_EQ(::lstat(path.c_str(), &info), 0);
        EXPECT_EQ(S_ISFIFO(info.st_mode), c.kind == Kind::Fifo);
        EXPECT_EQ(S_ISDIR(info.st_mode), c.kind == Kind::Folder);
        EXPECT_EQ(S_ISLNK(info.st_mode), c.kind == Kind::DeviceLink);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings.plist"});
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines[0].find("not read"), std::string::npos) << log.lines[0];

        // The other readers of the data folder refuse it the same way.
        std::string text;
        EXPECT_FALSE(FileUtils::instance().readText(path, text));
        std::vector<std::string> lines;
        EXPECT_FALSE(engine::LineFile::readLines(path, lines));
        if (c.kind != Kind::Folder) {
            EXPECT_FALSE(engine::LineFile::append(path, "a line"));
        }
    }
}

TEST(OddFiles, APipeNobodyReadsIsRefusedAtOnceWhenWrittenInPlace) {
    TempDir dir;
    const std::string path = dir.file("dump.json");
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    LogCapture log;
    EXPECT_FALSE(FileUtils::instance().writeFileAtomically(path, "{}", false));
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("nobody reads"), std::string::npos) << log.lines.back();
}

TEST(OddFiles, ASettingsFileFarTooLargeIsSetAsideUnread) {
    TempDir dir;
    const std::string path = dir.file("settings.plist");
    {
        // A valid head, so only the size is wrong, then padding past the cap.
        std::ofstream out(path, std::ios::binary);
        out << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>level</key>"
               "<integer>2</integer>";
        out << std::string(Settings::kMaxFileSize, ' ') << "</dict></plist>";
    }
    const auto size = fs::file_size(path);
    LogCapture log;
    Settings store(path);
    EXPECT_EQ(store.getInteger("level", 0), 0);
    EXPECT_FALSE(fs::exists(path));
    ASSERT_TRUE(fs::exists(path + ".corrupt"));
    EXPECT_EQ(fs::file_size(path + ".corrupt"), size);
    bool told = false;
    for (const std::string& line : log.lines)
        told = told || line.find("too large") != std::string::npos;
    EXPECT_TRUE(told);
    store.setInteger("level", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(Settings(path).getInteger("level"), 1);
}

TEST(OddFiles, OnlyOurOwnLeftoversOfGoneWritersAreRemoved) {
    TempDir dir;
    const std::string dead = std::to_string(deadPid());
    const std::string live = std::to_string(static_cast<long>(::getppid()));
    const std::string self = std::to_string(static_cast<long>(::getpid()));
    const struct {
        std::string name;
        bool removed;
    } regularFiles[] = {
        {"settings.plist.tmp." + dead + ".0.a1b2c3", true},
        {"settings.plist.tmp." + dead + ".17.0", true},
        {"settings.plist.tmp." + dead + ".3.ffffffffffffffff", true},
        {"settings.plist.tmp." + live + ".0.a1b2c3", false},  // its writer still runs
        {"settings.plist.tmp." + self + ".0.a1b2c3", false},  // this process's own
        {"settings.plist.tmp." + dead + ".0.xyz", false},     // not hex
        {"settings.plist.tmp." + dead + ".0.A1", false},      // not as we write hex
        {"settings.plist.tmp." + dead + ".00.a1", false},     // not as we write numbers
        {"settings.plist.tmp.0" + dead + ".0.a1", false},
        {"settings.plist.tmp." + dead + ".0", false},         // cut short
        {"settings.plist.tmp." + dead + ".0.a1.bak", false},  // longer
        {"settings.plist.tmp", false},
        {"history.txt.tmp." + dead + ".0.a1", false},  // another name
        {"xsettings.plist.tmp." + dead + ".0.a1", false},
        {"settings.plist", false},
    };
    for (const auto& f : regularFiles) dir.write(f.name, "x");
    // Our pattern, but not a regular file: a folder and a link (to a file that must stay).
    const std::string folder = "settings.plist.tmp." + dead + ".1.a1";
    const std::string link = "settings.plist.tmp." + dead + ".2.a1";
    fs::create_directory(dir.file(folder));
    dir.write("target", "keep me");
    fs::create_symlink(dir.file("target"), dir.file(link));

    LogCapture log;
    int removed = FileUtils::removeLeftoverTemporaries(dir.path(), "settings.plist");
    int expected = 0;
    for (const auto& f : regularFiles) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(fs::exists(dir.file(f.name)), !f.removed);
        expected += f.removed ? 1 : 0;
    }
    EXPECT_EQ(removed, expected);
    EXPECT_EQ(static_cast<int>(log.lines.size()), expected);
    EXPECT_TRUE(fs::is_directory(dir.file(folder)));
    EXPECT_TRUE(fs::is_symlink(dir.file(link)));
    EXPECT_EQ(dir.read("target"), "keep me");
}

TEST(OddFiles, AFolderHeldByAnotherCopyMakesTheStoreReadOnly) {
    TempDir dir;
    dir.write("settings.plist", "no property list at all");
    // The other copy: a child process holding the folder's lock until told to let go.
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        int fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
        char byte = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(done[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');

    engine::DataFolderLock::reset();
    LogCapture log;
    EXPECT_EQ(engine::DataFolderLock::acquire(dir.path()),
              engine::DataFolderLock::State::Elsewhere);
    EXPECT_FALSE(engine::DataFolderLock::mayWrite());
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find("already open"), std::string::npos) << log.lines[0];
    {
        // Read-only: even the broken file stays where it is, and nothing is written.
        Settings store(dir.file("settings.plist"), !engine::DataFolderLock::mayWrite());
        store.setInteger("level", 2);
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings.plist"});
    EXPECT_EQ(dir.read("settings.plist"), "no property list at all");

    // Once the other copy has ended, the folder is ours.
    (void)!::write(done[1], "x", 1);
    int status = 0;
    ::waitpid(holder, &status, 0);
    engine::DataFolderLock::reset();
    EXPECT_EQ(engine::DataFolderLock::acquire(dir.path()), engine::DataFolderLock::State::Held);
    EXPECT_TRUE(engine::DataFolderLock::mayWrite());
    engine::DataFolderLock::reset();
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

TEST(OddFiles, TheLineReaderHoldsOneCappedLineAtATime) {
    const struct {
        const char* name;
        std::string text;
        size_t maxLine, maxTotal;
        std::vector<std::string> lines;  // read before the end or the refusal
        engine::LineReader::Result last;
    } cases[] = {
        {"lines, the last without a break",
         "a\n\nbc\nd",
         4,
         100,
         {"a", "", "bc", "d"},
         engine::LineReader::Result::End},
        {"a line at the cap", "abcd\n", 4, 100, {"abcd"}, engine::LineReader::Result::End},
        {"a line past the cap",
         "ab\nabcde\nz\n",
         4,
         100,
         {"ab"},
         engine::LineReader::Result::TooLong},
        {"an unbroken tail past the cap",
         "ab\nabcde",
         4,
         100,
         {"ab"},
         engine::LineReader::Result::TooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("script.txt", c.text);
        engine::LineReader reader(c.maxLine, c.maxTotal);
        std::string error;
        ASSERT_TRUE(reader.open(dir.file("script.txt"), error)) << error;
        std::vector<std::string> lines;
        std::string line;
        engine::LineReader::Result result;
        while ((result = reader.next(line, error)) == engine::LineReader::Result::Line)
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(result, c.last);
    }
    // A device that never ends: the first line is refused after its cap, not read for ever.
    engine::LineReader zero(1024, 1 << 20);
    std::string error, line;
    ASSERT_TRUE(zero.open("/dev/zero", error));
    EXPECT_EQ(zero.next(line, error), engine::LineReader::Result::TooLong);
    EXPECT_NE(error.find("longer than 1024"), std::string::npos) << error;
    // Short lines for ever: the whole is capped too.
    TempDir dir;
    std::string many;
    for (int i = 0; i < 1000; ++i) many += "wait 0\n";
    dir.write("many.txt", many);
    engine::LineReader capped(64, 2000);
    ASSERT_TRUE(capped.open(dir.file("many.txt"), error));
    engine::LineReader::Result result;
    int count = 0;
    while ((result = capped.next(line, error)) == engine::LineReader::Result::Line) ++count;
    EXPECT_EQ(result, engine::LineReader::Result::TooMuch);
    EXPECT_LT(count, 1000);
}
