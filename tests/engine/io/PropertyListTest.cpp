// Property lists: every type survives a round trip, hand-written files read as expected, and
// malformed input is refused with one log line and nothing changed.
#include "engine/io/PropertyList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "tests/engine/io/TempDir.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

ValueMap everyType() {
    // Empty containers and a map inside two lists check that nesting survives; this value is used
    // below both as a list element and as a dictionary entry.
    ValueMap inner{
        {"empty dict", Value(ValueMap{})},
        {"empty list", Value(ValueVector{})},
        {"deep",
         Value(ValueVector{Value(ValueVector{Value(ValueMap{{"leaf", Value("bottom")}})})})}};
    // The entries sit where a writer and reader can easily disagree. "]]>" and "&amp;" must come
    // back as typed, not decoded once too often. Carriage returns must survive although the reader
    // turns a raw CRLF into a single line feed, so the writer cannot put them out raw. Texts of
    // nothing but spaces must not be trimmed, an empty key is allowed, and the integers reach both
    // ends of int64_t.
    return ValueMap{
        {"text", Value("plain")},
        {"markup", Value("a & b < c > d \"quoted\" 'single' ]]> &amp;")},
        {"utf8", Value("五子棋 — Fünf in einer Reihe 🎲")},
        {"control", Value("line\nnext\r\nwindows\rmac\ttab\x01\x1f")},
        {"spaces", Value("   ")},
        {"padded", Value("  both ends  ")},
        {"empty", Value("")},
        {"", Value("empty key")},
        {"key <&> with \"marks\"", Value(1)},
        {"zero", Value(0)},
        {"negative", Value(-42)},
        {"max", Value(std::numeric_limits<int64_t>::max())},
        {"min", Value(std::numeric_limits<int64_t>::min())},
        {"tenth", Value(0.1)},
        {"third", Value(1.0 / 3.0)},
        {"huge", Value(-1.5e300)},
        {"whole real", Value(2.0)},
        {"yes", Value(true)},
        {"no", Value(false)},
        {"list",
         Value(ValueVector{Value(1), Value("two"), Value(3.5), Value(false), Value(inner)})},
        {"dict", Value(inner)},
    };
}

}  // namespace

TEST(PropertyList, EveryTypeRoundTripsThroughTextAndFile) {
    const ValueMap original = everyType();
    std::string text;
    ASSERT_TRUE(engine::serializePropertyList(original, text));
    ValueMap back;
    ASSERT_TRUE(engine::parsePropertyList(text, back)) << text;
    // Equality is exact, for reals too, so 1.0 / 3.0 has to be written with enough digits to give
    // the same double again.
    EXPECT_EQ(back, original) << text;
    // A whole real stays a real, not an integer.
    EXPECT_TRUE(back["whole real"].isReal());

    TempDir dir;
    const std::string path = dir.file("every.plist");
    // The same values now go through a file, after which no ".tmp" file may be left beside it.
    ASSERT_TRUE(engine::writePropertyList(path, original));
    ValueMap fromFile;
    ASSERT_TRUE(engine::readPropertyList(path, fromFile));
    EXPECT_EQ(fromFile, original);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(PropertyList, ReadsHandWrittenFiles) {
    // Declarations, a document type, comments, CDATA, CRLF line ends, padded numbers, empty
    // elements and character references all occur in files edited by hand or other tools.
    const std::string text =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<!DOCTYPE plist PUBLIC \"-//x//DTD PLIST 1.0//EN\" \"plist.dtd\">\r\n"
        "<plist version=\"1.0\">\r\n<dict>\r\n"
        "  <!-- a comment between entries -->\r\n"
        "  <key>number</key> <integer> +17 </integer>\r\n"
        "  <key>real</key> <real>\n-2.5e3\n</real>\r\n"
        "  <key>whole</key> <real>4</real>\r\n"
        "  <key>empty</key> <string/>\r\n"
        "  <key>cdata</key> <string><![CDATA[<not a tag> & more]]></string>\r\n"
        "  <key>refs</key> <string>&#x4E94;&#23376; &lt;&amp;&gt; &quot;&apos;</string>\r\n"
        "  <key>lines</key> <string>one\r\ntwo</string>\r\n"
        "  <key>twice</key> <string>first</string>\r\n"
        "  <key>twice</key> <string>second</string>\r\n"
        "  <key>flag</key> <true></true>\r\n"
        "</dict>\r\n</plist>\r\n";
    ValueMap map;
    ASSERT_TRUE(engine::parsePropertyList(text, map));
    // Space around a number and a leading plus sign are accepted.
    EXPECT_EQ(map["number"], Value(17));
    EXPECT_EQ(map["real"], Value(-2500.0));
    // The tag decides the type: "4" inside a real element is a real, not an integer.
    EXPECT_EQ(map["whole"], Value(4.0));
    EXPECT_EQ(map["empty"], Value(""));
    EXPECT_EQ(map["cdata"], Value("<not a tag> & more"));
    // References work in hexadecimal and decimal: 4E94 is the first character, and 23376, which is
    // 5B50 in hexadecimal, is the second.
    EXPECT_EQ(map["refs"], Value("五子 <&> \"'"));
    EXPECT_EQ(map["lines"], Value("one\ntwo"));
    // For a repeated key the first entry wins and the later one is dropped.
    EXPECT_EQ(map["twice"], Value("first"));
    EXPECT_EQ(map["flag"], Value(true));
}

TEST(PropertyList, MalformedInputIsRefusedWithOneLogLine) {
    // Most rows put one mistake between this head and tail, so the mistake itself is the reason
    // for the refusal and not the text around it.
    const std::string head = "<plist version=\"1.0\"><dict>";
    const std::string tail = "</dict></plist>";
    std::string deep = "<key>k</key>";
    // Every opening tag gets its closing one, so the text is well formed and only its depth of 200
    // arrays is wrong.
    for (int i = 0; i < 200; ++i) deep += "<array>";
    for (int i = 0; i < 200; ++i) deep += "</array>";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not xml", "settings=1"},
        {"truncated", head + "<key>a</key><integer>1</inte"},
        {"unclosed", head + "<key>a</key><string>x</string>"},
        {"root not plist", "<dict><key>a</key><integer>1</integer></dict>"},
        {"plist holds an array", "<plist><array/></plist>"},
        {"plist is empty", "<plist/>"},
        {"two values in plist", "<plist><dict/><dict/></plist>"},
        {"bad integer", head + "<key>a</key><integer>12a</integer>" + tail},
        {"empty integer", head + "<key>a</key><integer/>" + tail},
        {"integer too big", head + "<key>a</key><integer>99999999999999999999</integer>" + tail},
        {"real integer", head + "<key>a</key><integer>1.5</integer>" + tail},
        {"bad real", head + "<key>a</key><real>1.2.3</real>" + tail},
        {"infinite real", head + "<key>a</key><real>inf</real>" + tail},
        {"nan real", head + "<key>a</key><real>nan</real>" + tail},
        {"unknown tag", head + "<key>a</key><date>2020-01-01</date>" + tail},
        {"value without key", head + "<string>x</string>" + tail},
        {"key without value", head + "<key>a</key>" + tail},
        {"stray text", head + "hello<key>a</key><true/>" + tail},
        {"tag inside string", head + "<key>a</key><string>x<b/>y</string>" + tail},
        {"content in boolean", head + "<key>a</key><true>yes</true>" + tail},
        {"nested too deeply", head + deep + tail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The map starts with an entry of its own, so a parse that clears it or fills it halfway
        // shows up. The "unclosed" row, for instance, has a complete key and string before the
        // error, yet "a" must not appear in the map.
        ValueMap map{{"kept", Value("untouched")}};
        // Made anew for each row, so the count below covers one parse only.
        LogCapture log;
        EXPECT_FALSE(engine::parsePropertyList(c.text, map));
        EXPECT_EQ(map, (ValueMap{{"kept", Value("untouched")}}));
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST(PropertyList, MissingFilesAndUnwritableValuesAreFailures) {
    TempDir dir;
    ValueMap map;
    LogCapture log;
    EXPECT_FALSE(engine::readPropertyList(dir.file("absent.plist"), map));
    // The format cannot hold a NUL character; refusing beats silently cutting the text.
    std::string withNul("a\0b", 3);
    // The NUL is refused as a value here and as a key in the next call; the NaN after that sits
    // inside a list, so nested values are checked as well.
    EXPECT_FALSE(engine::writePropertyList(dir.file("nul.plist"), {{"k", Value(withNul)}}));
    EXPECT_FALSE(engine::writePropertyList(dir.file("nul.plist"), {{withNul, Value(1)}}));
    EXPECT_FALSE(engine::writePropertyList(dir.file("nul.plist"),
                                           {{"k", Value(ValueVector{Value(std::nan(""))})}}));
    // All three refused writes used this name, and none may leave a file there, not even an empty
    // one.
    EXPECT_FALSE(std::filesystem::exists(dir.file("nul.plist")));
    // One line for the missing file and one for each of the three refused writes.
    EXPECT_EQ(log.lines.size(), 4u);
}

TEST(Value, TypedReadersGiveTheDefaultForOtherTypes) {
    const Value text("7"), integer(7), real(7.5), flag(true), none;
    // The typed readers do not convert: the text "7" is no integer, true is not 1, and 7.5 is not
    // cut to 7. Each gives the caller's default instead.
    EXPECT_EQ(text.asInteger(-1), -1);
    EXPECT_EQ(integer.asString("d"), "d");
    EXPECT_EQ(flag.asInteger(-1), -1);
    EXPECT_EQ(integer.asBoolean(true), true);
    EXPECT_EQ(real.asInteger(-1), -1);
    EXPECT_EQ(none.asString("d"), "d");
    // Asking for a container that is not there gives an empty one, so callers can loop over the
    // result without checking the type first.
    EXPECT_TRUE(text.asMap().empty());
    EXPECT_EQ(text.asVector().size(), 0u);
    // Reals accept integers: hand-written sizes often leave out the point.
    EXPECT_EQ(integer.asReal(-1.0), 7.0);
    EXPECT_EQ(text.asReal(-1.0), -1.0);
    // Unlike the typed readers, toText turns each of these types into text: "7", "7.5", "true" and
    // "7" joined together.
    EXPECT_EQ(integer.toText() + real.toText() + flag.toText() + text.toText(), "77.5true7");
}

TEST(Value, CopiesAreDeepAndSelfAssignmentFromInsideIsSafe) {
    Value outer(ValueMap{{"list", Value(ValueVector{Value(1), Value(2)})}});
    Value copy = outer;
    // map() and vector() reach into the stored value, so this changes the copy in place. The list
    // is one level down, which makes a copy that shared its inner values show up as three elements
    // in outer.
    copy.map()->at("list").vector()->push_back(Value(3));
    EXPECT_EQ(outer.asMap().at("list").asVector().size(), 2u);
    EXPECT_EQ(copy.asMap().at("list").asVector().size(), 3u);
    // Assigning a value its own child must not free the child mid-copy.
    outer = outer.asMap().at("list");
    EXPECT_EQ(outer, Value(ValueVector{Value(1), Value(2)}));
    Value moved(ValueVector{Value("a")});
    // The same hazard with a move: the source is an element of the vector that the assignment
    // replaces, so it must be taken out before that vector is released.
    moved = std::move(moved.vector()->front());
    EXPECT_EQ(moved, Value("a"));
}
