// Line files: whole lines in, whole lines out; what cannot stand as one line is refused on
// writing and skipped on reading, with a log line.
#include "engine/io/LineFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/io/TempDir.h"

namespace {

std::string contents(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk, so the checks see the exact line breaks.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(LineFile, AppendsWholeLinesAndRefusesWhatIsNoLine) {
    TempDir dir;
    const std::string path = dir.file("lines.txt");
    std::vector<std::string> lines;
    ASSERT_TRUE(engine::LineFile::readLines(path, lines));  // no file: no lines
    EXPECT_TRUE(lines.empty());

    ASSERT_TRUE(engine::LineFile::append(path, "first"));
    ASSERT_TRUE(engine::LineFile::append(path, ""));
    ASSERT_TRUE(engine::LineFile::append(path, "third"));
    // The explicit length of 4 keeps the NUL inside the string; built from the bare literal it
    // would end at "nul" and be a valid line. The last entry is one character over the cap.
    const std::string refused[] = {"two\nlines", "carriage\rreturn", std::string("nul\0", 4),
                                   std::string(engine::LineFile::kMaxLine + 1, 'x')};
    LogCapture log;
    for (const std::string& bad : refused) EXPECT_FALSE(engine::LineFile::append(path, bad));
    // One log line for each of the four refusals; the capture starts after the successful appends.
    EXPECT_EQ(log.lines.size(), 4u);
    // An empty line is a line of its own, hence the two breaks in a row, and the refused texts
    // left no bytes behind.
    EXPECT_EQ(contents(path), "first\n\nthird\n");
    ASSERT_TRUE(engine::LineFile::readLines(path, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "", "third"}));
}

TEST(LineFile, ATornTailIsSkippedAndTheNextLineStandsApart) {
    TempDir dir;
    const std::string path = dir.file("lines.txt");
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before it is read. It holds "whole", a break, then "torrr" with no break after it.
    std::ofstream(path, std::ios::binary) << "whole\nto" << std::string(3, 'r');
    LogCapture log;
    std::vector<std::string> lines;
    std::vector<int> numbers;
    ASSERT_TRUE(engine::LineFile::readLines(path, lines, &numbers));
    EXPECT_EQ(lines, std::vector<std::string>{"whole"});
    EXPECT_EQ(numbers, std::vector<int>{1});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("line 2 is torn"), std::string::npos) << log.lines[0];

    // The append first ends the torn tail with a break; otherwise the file would hold "torrrnext"
    // as a single line.
    ASSERT_TRUE(engine::LineFile::append(path, "next"));
    EXPECT_EQ(contents(path), "whole\ntorrr\nnext\n");
    ASSERT_TRUE(engine::LineFile::readLines(path, lines, &numbers));
    EXPECT_EQ(lines, (std::vector<std::string>{"whole", "torrr", "next"}));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
}

TEST(LineFile, AFolderIsNoFileToAppendTo) {
    TempDir dir;
    LogCapture log;
    EXPECT_FALSE(engine::LineFile::append(dir.path(), "line"));
    EXPECT_FALSE(log.lines.empty());
}

}  // namespace
