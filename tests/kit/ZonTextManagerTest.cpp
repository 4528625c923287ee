// The string table: which file and font settings each language gets, the English fallback,
// the rewriting of backslash and "#", lookups both ways, and a broken table.
#include "kit/ZonTextManager.h"

#include <gtest/gtest.h>

#include "tests/kit/KitFixture.h"

namespace {

// Tests pick a language with useLanguage and then fetch the manager, which reads the table at that
// point. A test can therefore replace or remove a file after SetUp and still see the effect.
class ZonTextManagerTest : public KitFixture {
  protected:
    void SetUp() override {
        KitFixture::SetUp();
        // Each table says which file it is; there is deliberately no French one.
        for (const char* suffix : {"en", "sp", "zh", "ko", "de", "ru"}) {
            // The "which" entry shows which file was really loaded. The Spanish file ends in "sp",
            // although its language code is "es".
            writeTable(std::string("strings/gameinfo_") + suffix + ".plist",
                       {{"which", suffix}, {"str_ok", std::string("ok-") + suffix}});
        }
    }
};

TEST_F(ZonTextManagerTest, EachLanguageGetsItsTableAndFontSettings) {
    struct Row {
        const char* language;
        const char* table;
        bool useFontFile;
        float scale;
    };
    // Font settings follow the language, not the table that was loaded: "fr" reads the English
    // table but keeps false and 0.9, where "en" has true and 0.95.
    const Row rows[] = {
        {"es", "sp", false, 0.95f}, {"sv", "en", true, 0.95f}, {"pl", "en", true, 1.0f},
        {"fr", "en", false, 0.9f},  {"zh", "zh", true, 1.0f},  {"ko", "ko", false, 1.0f},
        {"de", "de", false, 0.92f}, {"en", "en", true, 0.95f}, {"ru", "ru", false, 0.9f},
        {"ja", "en", false, 0.95f}, {"nb", "en", true, 1.0f},
    };
    for (const Row& row : rows) {
        useLanguage(row.language);
        // Fetched anew for each row, since the language has just changed.
        ZonTextManager* strings = ZonTextManager::getInstance();
        EXPECT_EQ(strings->getStringByName("which"), row.table) << row.language;
        EXPECT_EQ(strings->isUseFontFile(), row.useFontFile) << row.language;
        EXPECT_FLOAT_EQ(strings->getFontScaleRate(), row.scale) << row.language;
    }
    EXPECT_EQ(ZonTextManager::tableFileFor("es"), "strings/gameinfo_sp.plist");
    EXPECT_EQ(ZonTextManager::tableFileFor("xx"), "strings/gameinfo_en.plist");
}

TEST_F(ZonTextManagerTest, BackslashBecomesALineBreakAndHashATab) {
    // The doubled backslashes are C++ escapes; the file holds single ones. Each character is
    // replaced by itself, so x\#y## becomes x, line break, tab, y, tab, tab.
    dir.write("strings/gameinfo_en.plist",
              "<plist><dict><key>a</key><string>one\\two</string><key>b</key>"
              "<string>one#two</string><key>c</key><string>x\\#y##</string>"
              "<key>n</key><integer>12</integer></dict></plist>");
    useLanguage("en");
    ZonTextManager* strings = ZonTextManager::getInstance();
    EXPECT_EQ(strings->getStringByName("a"), "one\ntwo");
    EXPECT_EQ(strings->getStringByName("b"), "one\ttwo");
    EXPECT_EQ(strings->getStringByName("c"), "x\n\ty\t\t");
    EXPECT_EQ(strings->getStringByName("n"), "12");
    EXPECT_EQ(strings->getStringByName("absent"), "");
}

TEST_F(ZonTextManagerTest, ReverseLookupFindsTheFirstKeyInKeyOrder) {
    // "zeta" is listed first on purpose: the answer must come from key order, not from the order
    // of writing.
    writeTable("strings/gameinfo_en.plist", {{"zeta", "OK"}, {"alpha", "OK"}, {"mid", "Other"}});
    useLanguage("en");
    ZonTextManager* strings = ZonTextManager::getInstance();
    EXPECT_EQ(strings->getStringKey("OK"), "alpha");
    EXPECT_EQ(strings->getStringKey("Other"), "mid");
    // The match is case-sensitive, and no match gives an empty key.
    EXPECT_EQ(strings->getStringKey("ok"), "");
}

TEST_F(ZonTextManagerTest, ABrokenTableLeavesTheTableEmptyWithOneLogLine) {
    dir.write("strings/gameinfo_en.plist", "<plist><dict><key>str_ok</key><string>OK");
    useLanguage("en");
    // Set up just before the manager loads, so that the load's own line is the one counted.
    LogCapture log;
    ZonTextManager* strings = ZonTextManager::getInstance();
    EXPECT_EQ(log.lines.size(), 1u);
    // The entry read before the file breaks off is not kept.
    EXPECT_EQ(strings->getStringByName("str_ok"), "");
    EXPECT_EQ(strings->getStringKey(""), "");
}

TEST_F(ZonTextManagerTest, NoTableAtAllIsOneLogLine) {
    useLanguage("en");
    dir.write("strings/gameinfo_en.plist", "");
    // English is itself the fallback, so with this file gone there is nothing else to load.
    std::filesystem::remove(dir.file("strings/gameinfo_en.plist"));
    LogCapture log;
    EXPECT_EQ(ZonTextManager::getInstance()->getStringByName("which"), "");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ZonTextManagerTest, LocalImagesAndReplacement) {
    useLanguage("zh");
    EXPECT_EQ(ZonTextManager::getLocalImg("menu_title.png"), "menu_title.png");
    useLanguage("fr");
    // The suffix goes before the extension.
    EXPECT_EQ(ZonTextManager::getLocalImg("menu_title.png"), "menu_title_en.png");

    std::string text = "aaa";
    // The replacement contains the searched text, so the search has to go on behind what it
    // inserted; otherwise it would never end. Three letters become six.
    ZonTextManager::replaceAll(text, "a", "aa");
    EXPECT_EQ(text, "aaaaaa");
    text = "abab";
    // An empty search text matches at every position, so it must leave the text as it is.
    ZonTextManager::replaceAll(text, "", "x");
    EXPECT_EQ(text, "abab");
}

}  // namespace
