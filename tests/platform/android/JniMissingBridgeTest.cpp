// The phone back end when the bridge class is absent or broken (built twice: with no class
// on the class path, and with a class whose methods are missing or of the wrong kind): every
// query answers false or empty, every action does nothing, and no Java exception is left.
#include <gtest/gtest.h>

#include <string>

#include "kit/PlatformHandler.h"
#include "tests/engine/io/LogCapture.h"
#include "tests/platform/android/JvmFixture.h"

namespace {

TEST(JniMissingBridgeTest, EveryQueryAnswersFalseOrEmptyAndActionsDoNothing) {
    ASSERT_NE(jvm::machine().vm, nullptr) << "the Java machine did not start";
    // The library still loads: the game runs without hearing of advertisements.
    EXPECT_EQ(jvm::machine().onLoad, JNI_VERSION_1_6);
    JNIEnv* env = JniBridge::getEnv();
    ASSERT_NE(env, nullptr);
    jvm::takeOutput();

    LogCapture log;
    EXPECT_FALSE(PlatformHandler::isShowSplashScene());
    EXPECT_EQ(PlatformHandler::getGameAgeStr(), "");
    EXPECT_FALSE(PlatformHandler::isBangsScreen());
    EXPECT_FALSE(PlatformHandler::isShowBanner());
    EXPECT_FALSE(PlatformHandler::isShowRateBtn());
    EXPECT_FALSE(PlatformHandler::isShowMoreGameBtn());
    EXPECT_FALSE(PlatformHandler::isShowAboutBtn());
    PlatformHandler::rateGame();
    PlatformHandler::showMoreGame();
    PlatformHandler::showAbout();
    PlatformHandler::showExitView();
    PlatformHandler::showInterstitialAd();
    PlatformHandler::showRewardAd();
    PlatformHandler::setBannerAdVisible(true);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_FALSE(JniBridge::registerNatives(env));
    EXPECT_FALSE(env->ExceptionCheck());

    // One clear line per failed call, naming what was missing.
    ASSERT_EQ(log.lines.size(), 15u);
    EXPECT_NE(log.lines[0].find("isShowSplashScene"), std::string::npos) << log.lines[0];
    EXPECT_EQ(jvm::takeOutput(), "");
}

}  // namespace
