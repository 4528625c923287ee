// The desktop side's answers: its defaults per language, every --platform override, values
// it refuses, and the licence list it reads for the about page.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/headless/EventRecorder.h"
#include "engine/headless/LaunchOptions.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Language.h"
#include "kit/PlatformHandler.h"
#include "platform/desktop/DesktopAnswers.h"
#include "platform/desktop/DesktopLicences.h"
#include "tests/engine/io/LogCapture.h"

namespace {

using Reward = DesktopAnswers::Reward;
using Exit = DesktopAnswers::Exit;

TEST(DesktopAnswersTest, DefaultsShowTheSplashOnlyToChinesePlayersAndOnlyTheAboutButton) {
    // Chinese is the one language expected to turn the splash on; the other three show that the
    // default is off elsewhere, not just in English.
    for (const char* language : {"zh", "en", "ja", "ar"}) {
        SCOPED_TRACE(language);
        std::vector<std::string> problems;
        DesktopAnswers a = DesktopAnswers::from({}, language, &problems);
        // The language is wrapped in a std::string because comparing two const char pointers would
        // compare addresses, not text.
        EXPECT_EQ(a.splash, std::string(language) == "zh");
        EXPECT_FALSE(a.banner);
        EXPECT_FALSE(a.rate);
        EXPECT_TRUE(a.about);
        EXPECT_FALSE(a.more);
        EXPECT_EQ(a.age, "");
        EXPECT_EQ(a.reward, Reward::Ok);
        EXPECT_EQ(a.exit, Exit::Ask);
        EXPECT_TRUE(problems.empty());
    }
}

// Each key turns its own answer against the default, and only that one.
TEST(DesktopAnswersTest, EveryKeyOverridesItsAnswer) {
    // One override and a check that must be true with it and false without it.
    struct Case {
        const char* key;
        const char* value;
        std::function<bool(const DesktopAnswers&)> holds;
    };
    // A row must differ from the English defaults, so about is tried with 0 while the other
    // switches use 1. The values reward=ok and exit=ask have no row because they are already the
    // defaults and would fail the second check below.
    const std::vector<Case> cases = {
        {"splash", "1", [](const DesktopAnswers& a) { return a.splash; }},
        {"banner", "1", [](const DesktopAnswers& a) { return a.banner; }},
        {"rate", "1", [](const DesktopAnswers& a) { return a.rate; }},
        {"about", "0", [](const DesktopAnswers& a) { return !a.about; }},
        {"more", "1", [](const DesktopAnswers& a) { return a.more; }},
        {"age", "12+", [](const DesktopAnswers& a) { return a.age == "12+"; }},
        {"reward", "fail", [](const DesktopAnswers& a) { return a.reward == Reward::Fail; }},
        {"reward", "none", [](const DesktopAnswers& a) { return a.reward == Reward::None; }},
        {"exit", "yes", [](const DesktopAnswers& a) { return a.exit == Exit::Yes; }},
        {"exit", "no", [](const DesktopAnswers& a) { return a.exit == Exit::No; }},
    };
    // English keeps the splash off by default, so splash=1 is a real change. The list of problems
    // is optional: null is passed when nobody reads it.
    const DesktopAnswers defaults = DesktopAnswers::from({}, "en", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        std::vector<std::string> problems;
        DesktopAnswers a = DesktopAnswers::from({{c.key, c.value}}, "en", &problems);
        EXPECT_TRUE(c.holds(a));
        // Without this, a row whose check already holds by default would pass even if its key were
        // ignored.
        EXPECT_FALSE(c.holds(defaults));
        EXPECT_TRUE(problems.empty());
    }
    // The splash can be switched off for Chinese players too.
    EXPECT_FALSE(DesktopAnswers::from({{"splash", "0"}}, "zh", nullptr).splash);
}

TEST(DesktopAnswersTest, ARefusedValueOrUnknownKeyKeepsTheDefaultAndSaysWhy) {
    // Four known keys with values they don't take, among them an empty one, and one misspelt key.
    const std::map<std::string, std::string> bad = {
        {"splash", "yes"}, {"about", ""}, {"reward", "maybe"}, {"exit", "1"}, {"bannr", "1"}};
    std::vector<std::string> problems;
    // With zh both splash and about start as true, so a refused value that was read as off would
    // show up in the checks below.
    DesktopAnswers a = DesktopAnswers::from(bad, "zh", &problems);
    EXPECT_TRUE(a.splash);
    EXPECT_TRUE(a.about);
    EXPECT_EQ(a.reward, Reward::Ok);
    EXPECT_EQ(a.exit, Exit::Ask);
    ASSERT_EQ(problems.size(), bad.size());
    // Each comparison adds 0 or 1, so the message is counted wherever it stands in the list.
    int unknown = 0;
    for (const std::string& p : problems)
        unknown += p.find("bannr: unknown key") != std::string::npos;
    EXPECT_EQ(unknown, 1);
}

// Through the platform calls: the command line's answers come back, and every call is in the
// recorded events with its answer.
TEST(DesktopAnswersTest, PlatformCallsAnswerFromTheCommandLineAndRecordThemselves) {
    // Both objects are shared by the whole process, so what is set here has to be undone at the
    // end of the test.
    engine::LaunchOptions& options = engine::LaunchOptions::instance();
    engine::EventRecorder& events = engine::EventRecorder::instance();
    options.platform = {{"banner", "1"}, {"rate", "1"}, {"about", "0"}, {"age", "16+"}};
    // Pins the language; otherwise the splash answer would follow the machine the test runs on.
    engine::setLanguageOverride("en");
    events.setEnabled(true);
    // Drops earlier events, since the list compared below must match exactly.
    events.take();

    // The order of these calls matters: the recorded events are compared in sequence.
    EXPECT_FALSE(PlatformHandler::isShowSplashScene());
    EXPECT_EQ(PlatformHandler::getGameAgeStr(), "16+");
    EXPECT_FALSE(PlatformHandler::isBangsScreen());
    EXPECT_TRUE(PlatformHandler::isShowBanner());
    EXPECT_TRUE(PlatformHandler::isShowRateBtn());
    EXPECT_FALSE(PlatformHandler::isShowMoreGameBtn());
    EXPECT_FALSE(PlatformHandler::isShowAboutBtn());
    PlatformHandler::setBannerAdVisible(true);
    PlatformHandler::showInterstitialAd();
    // With no window, rate and more games only leave their record.
    PlatformHandler::rateGame();
    PlatformHandler::showMoreGame();

    std::vector<std::string> seen;
    for (const auto& e : events.take()) {
        EXPECT_EQ(e.kind, "platform");
        // Flattens an event to its name and first argument: setBannerAdVisible(true) becomes
        // "setBannerAdVisible=1", while showInterstitialAd, which has no arguments, stays a bare
        // name.
        seen.push_back(e.call + (e.args.empty() ? "" : "=" + e.args[0]));
    }
    EXPECT_EQ(seen,
              std::vector<std::string>(
                  {"isShowSplashScene=0", "getGameAgeStr=16+", "isBangsScreen=0", "isShowBanner=1",
                   "isShowRateBtn=1", "isShowMoreGameBtn=0", "isShowAboutBtn=0",
                   "setBannerAdVisible=1", "showInterstitialAd", "rateGame", "showMoreGame"}));
    events.setEnabled(false);
    options.platform.clear();
    engine::setLanguageOverride("");
}

TEST(DesktopAnswersTest, ABadCommandLineValueIsLoggedOnceAndTheDefaultAnswers) {
    engine::LaunchOptions& options = engine::LaunchOptions::instance();
    options.platform = {{"more", "true"}};
    LogCapture log;
    EXPECT_FALSE(PlatformHandler::isShowMoreGameBtn());
    // The repeated question gets the same answer but must not add a second log line.
    EXPECT_FALSE(PlatformHandler::isShowMoreGameBtn());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("more=true"), std::string::npos) << log.lines[0];
    options.platform.clear();
}

// The cooked LICENSES.md: the shipped fonts first, then the libraries, each with a licence;
// the tools that only build the game are not listed.
TEST(DesktopLicencesTest, TheCookedFileListsFontsThenLibraries) {
    engine::FileUtils& files = engine::FileUtils::instance();
    std::vector<std::string> old = files.searchPaths();
    files.setSearchPaths({TESSEL_RESOURCE_DIR});
    std::vector<DesktopLicence> list = readDesktopLicences();
    // Put back before any check, so a failed assertion can't leave later tests with the changed
    // search paths.
    files.setSearchPaths(old);

    // Stops the test here if the list is too short, before the entries are indexed.
    ASSERT_GE(list.size(), 6u);
    EXPECT_EQ(list[0].name, "Noto Sans CJK SC Bold");
    EXPECT_EQ(list[0].licence, "SIL Open Font License 1.1");  // the file reference is gone
    EXPECT_EQ(list[1].name, "Liberation Sans");
    std::map<std::string, std::string> byName;
    for (const DesktopLicence& l : list) byName[l.name] = l.licence;
    // A library missing from the list reads as an empty string through operator[], so it fails the
    // comparison. The absences below use count, which inserts nothing.
    EXPECT_EQ(byName["SDL2"], "zlib");
    EXPECT_EQ(byName["SDL2_mixer"], "zlib");
    EXPECT_EQ(byName.count("LAME"), 0u);
    EXPECT_EQ(byName.count("Noto Sans Bold"), 0u);  // used while cooking only
}

TEST(DesktopLicencesTest, OnlyTheFirstTableOfTheWantedSectionsCounts) {
    // The first section has a proper table but the wrong heading. Under the fonts heading, the row
    // with an empty licence and the row with too few cells are dropped, and the table ends at the
    // blank line, so "Later" is not read. The libraries section has text before its table, colons
    // in the separator row and an extra column in the middle.
    const std::string text =
        "# Title\n"
        "## Our own\n| font | licence |\n|---|---|\n| Mine | ours |\n"
        "## Fonts here\n| package | licence |\n|---|---|\n| fonts-a | OFL (`a.txt`) |\n"
        "| no licence |  |\n| short |\n\nnot a table\n| font | licence |\n| Later | x |\n"
        "## Libraries\nSome words first.\n| library | package | licence |\n|:--|--|--:|\n"
        "| `libx` | libx1 | MIT |\n";
    std::vector<DesktopLicence> list = parseDesktopLicences(text);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "fonts-a");
    // The file reference in brackets is cut off: "OFL (`a.txt`)" becomes "OFL".
    EXPECT_EQ(list[0].licence, "OFL");
    // The backquotes around the name are removed.
    EXPECT_EQ(list[1].name, "libx");
    // The licence comes from the third column here, not from the second, which holds "libx1".
    EXPECT_EQ(list[1].licence, "MIT");
    EXPECT_TRUE(parseDesktopLicences("").empty());
    // A fonts heading alone is not enough: this table has no licence column, so its row is not
    // taken.
    EXPECT_TRUE(parseDesktopLicences("## Fonts\n| a | b |\n|--|--|\n| x | y |\n").empty());
}

}  // namespace
