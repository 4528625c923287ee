// Script lines taken apart: each command's arguments, the errors for bad ones, and parts of
// a line quoted in a message cut to a readable length.
#include "engine/headless/ScriptLine.h"

#include <gtest/gtest.h>

#include <string>

using engine::KeyCode;
using engine::ScriptLine;

namespace {

TEST(ScriptLine, CommandsAndTheirArguments) {
    using C = ScriptLine::Command;
    // The rows with x and y of 0.5 give no position: a command that has none keeps 0.5, 0.5, and a
    // press without at= keeps them too. As fractions of a node's box they mean its centre. A
    // selector may hold spaces, so "text=New game at=0.1,0.9" has to split before at=, not at the
    // first blank.
    const struct {
        const char* raw;
        C command;
        double x, y, seconds;
        const char* argument;
    } cases[] = {
        {"tap 10 20.5", C::Tap, 10, 20.5, 0, ""},
        {"  move -3 4e1  # drag", C::Move, -3, 40, 0, ""},
        {"wait 0.25", C::Wait, 0.5, 0.5, 0.25, ""},
        {"dump", C::Dump, 0.5, 0.5, 0, ""},
        {"dump tree.json", C::Dump, 0.5, 0.5, 0, "tree.json"},
        {"press text=New game at=0.1,0.9", C::Press, 0.1, 0.9, 0, "text=New game"},
        {"press\tframe=btn_close.png", C::Press, 0.5, 0.5, 0, "frame=btn_close.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        // A new line for each row, so the expected defaults are those of a fresh ScriptLine and
        // not leftovers of the row before.
        ScriptLine line;
        std::string error;
        ASSERT_TRUE(ScriptLine::parse(ScriptLine::body(c.raw), line, error)) << error;
        EXPECT_EQ(line.command, c.command);
        EXPECT_DOUBLE_EQ(line.x, c.x);
        EXPECT_DOUBLE_EQ(line.y, c.y);
        EXPECT_DOUBLE_EQ(line.seconds, c.seconds);
        EXPECT_EQ(line.argument, c.argument);
    }
    ScriptLine line;
    std::string error;
    ASSERT_TRUE(ScriptLine::parse("key back", line, error));
    EXPECT_EQ(line.key, KeyCode::Back);
    EXPECT_EQ(ScriptLine::body("   # only a comment"), "");
}

TEST(ScriptLine, BadLinesSayWhatIsWrongInAShortMessage) {
    // The quote limit counts from the start of the line: "tap 1 " takes 6 bytes, so 74 of the x's
    // fill it to 80, and the reported size is 10000006.
    const std::string huge(10 * 1000 * 1000, 'x');
    const struct {
        std::string body;
        std::string error;
    } cases[] = {
        {"tap 1", "tap needs X Y"},
        {"tap 1 nan", "bad number in 'tap 1 nan'"},
        {"tap 1 1e999", "bad number in 'tap 1 1e999'"},
        {"wait -1", "wait needs a number of seconds"},
        {"wait 1000001", "wait needs a number of seconds"},
        {"key flux", "unknown key 'flux'"},
        {"sync now", "sync takes no arguments"},
        {"shot", "shot needs a FILE.png"},
        {"dump a b", "dump takes at most one FILE"},
        {"press", "press needs a SELECTOR"},
        {"press text=OK at=1", "press: bad at=FX,FY '1'"},
        {"jump 1 2", "unknown command 'jump'"},
        // A line of ten million bytes is quoted by its first eighty.
        {"tap 1 " + huge, "bad number in 'tap 1 " + huge.substr(0, 74) + "...' (10000006 bytes)"},
        {huge, "unknown command '" + huge.substr(0, 80) + "...' (10000000 bytes)"},
    };
    for (const auto& c : cases) {
        // The trace is cut as well, or one failure would print ten megabytes.
        SCOPED_TRACE(c.body.substr(0, 40));
        ScriptLine line;
        std::string error;
        EXPECT_FALSE(ScriptLine::parse(c.body, line, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScriptLine, AQuoteIsCutBetweenCharacters) {
    // 79 ASCII bytes, then a two-byte character across the limit: the cut goes before it.
    std::string text = std::string(79, 'a') + "\xc3\xa9" + "tail";
    // The size is that of the whole text in bytes, 79 + 2 + 4 = 85. A cut at exactly 80 would keep
    // half of the two-byte character and leave invalid UTF-8.
    EXPECT_EQ(ScriptLine::quoted(text), "'" + std::string(79, 'a') + "...' (85 bytes)");
    EXPECT_EQ(ScriptLine::quoted("short"), "'short'");
}

}  // namespace
