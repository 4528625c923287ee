// The string tools: splitting at separators, clock times, number formats, and the sheet tool.
#include "kit/ZonTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "tests/kit/KitFixture.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(ZonTools, SplitKeepsInnerEmptyPiecesButNoTrailingOne) {
    struct Case {
        const char* text;
        const char* separator;
        Pieces pieces;
    };
    // A piece is kept even when empty, except after the last separator: "|" gives one empty piece,
    // not two, and "a|b|" gives two pieces. A longer separator matches as a whole, so "y----z"
    // holds an empty piece between two "--". An empty separator leaves the text in one piece.
    const Case cases[] = {
        {"", "|", {}},
        {"|", "|", {""}},
        {"a|b|c", "|", {"a", "b", "c"}},
        {"a||b", "|", {"a", "", "b"}},
        {"a|b|", "|", {"a", "b"}},
        {"|a", "|", {"", "a"}},
        {"abc", "|", {"abc"}},
        {"1|2#3|4#", "#", {"1|2", "3|4"}},
        {"x--y----z--", "--", {"x", "y", "", "z"}},
        {"abc", "", {"abc"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZonTools::zonSplit(c.text, c.separator), c.pieces)
            << "text \"" << c.text << "\" at \"" << c.separator << "\"";
    }
}

TEST(ZonTools, TimesShowHoursFromTheFirstHourOn) {
    // 3599 is the last value without hours. Hours have at least two digits but are not cut to two,
    // so 360000 gives "100:00:00".
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},       {59, "00:59"},      {61, "01:01"},       {3599, "59:59"},
        {3600, "01:00:00"}, {3661, "01:01:01"}, {36000, "10:00:00"}, {360000, "100:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZonTools::zonTimeToStr(c.first), c.second) << c.first;
}

TEST(ZonTools, NumbersAndAngles) {
    EXPECT_EQ(ZonTools::zonIntToStr(-7), "-7");
    EXPECT_EQ(ZonTools::zonIntToStr(2147483647), "2147483647");
    EXPECT_EQ(ZonTools::zonFloatToStr(3.14159f, 2), "3.14");
    // 2.5 lies exactly halfway and rounds to the even digit, so the result is "2", not "3".
    EXPECT_EQ(ZonTools::zonFloatToStr(2.5f, 0), "2");
    // A negative number of decimals counts as none.
    EXPECT_EQ(ZonTools::zonFloatToStr(1.0f, -3), "1");
    // Many decimals show the float's own digits; more than the buffer holds are cut at 63.
    EXPECT_EQ(ZonTools::zonFloatToStr(0.1f, 25), "0.1000000014901161193847656");
    EXPECT_EQ(ZonTools::zonFloatToStr(1.5f, 80), "1." + std::string(1, '5') + std::string(60, '0'));
    EXPECT_EQ(ZonTools::zonFloatToStr(1e-30f, 1000),
              "0.0000000000000000000000000000010000000031710768509710513471352");
    EXPECT_FLOAT_EQ(ZonTools::zonAngleToRadian(180), 3.1415927f);
}

class ZonToolsSheet : public KitFixture {};

TEST_F(ZonToolsSheet, SheetRowsGoToOneTablePerColumnUnderTheLoadedKey) {
    writeTable("strings/gameinfo_zh.plist", {{"str_ok", "好"}, {"str_cancel", "取消"}});
    // The sheet's first column is looked up among the loaded texts, so the Chinese table has to be
    // the current one: 好 leads to str_ok.
    useLanguage("zh");
    // The rows cover a full line, an empty line, an unknown text, an empty first cell, and a line
    // with just one translation.
    dir.write("sheet.csv", "好,はい,네,OK-de,OK-fr,OK-ru,OK-it,extra\n\n未知,x\n,y\n取消,いいえ\n");
    LogCapture log;
    ZonTools::zonGameInfoHandle(dir.file("sheet.csv"));
    // Only the unknown text is logged; the empty line and the empty first cell are passed over
    // silently.
    EXPECT_EQ(log.lines, std::vector<std::string>{"------>未知"});

    engine::ValueMap ja;
    ASSERT_TRUE(engine::readPropertyList(dir.file("data/gameinfo_ja.plist"), ja));
    // Two entries: the "x" and "y" cells had no key to go under.
    EXPECT_EQ(ja.size(), 2u);
    EXPECT_EQ(ja["str_ok"].asString(), "はい");
    EXPECT_EQ(ja["str_cancel"].asString(), "いいえ");
    engine::ValueMap it;
    ASSERT_TRUE(engine::readPropertyList(dir.file("data/gameinfo_it.plist"), it));
    // The 取消 row ends before the Italian column, so it adds no entry here, not even an empty one.
    EXPECT_EQ(it.size(), 1u);
    EXPECT_EQ(it["str_ok"].asString(), "OK-it");
}

TEST_F(ZonToolsSheet, AMissingSheetWritesNothing) {
    ZonTools::zonGameInfoHandle("no/such/sheet.csv");
    // The sheet is opened before any table is written, so a failure leaves no empty files behind.
    EXPECT_FALSE(engine::FileUtils::instance().exists(dir.file("data/gameinfo_zh.plist")));
}

}  // namespace
