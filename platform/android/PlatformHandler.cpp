// The phone back end of the platform calls: each one is a static method of the bridge class.
#include "kit/PlatformHandler.h"

#include "platform/android/JniBridge.h"

// Passes each platform question or request through JniBridge to the static Java method named in
// the string, and keeps no state of its own. A failed question answers false or the empty string,
// and a failed request does nothing beyond the log line.
bool PlatformHandler::isShowSplashScene() {
    return JniBridge::callStaticBool("isShowSplashScene");
}

std::string PlatformHandler::getGameAgeStr() {
    return JniBridge::callStaticString("getGameAgeStr");
}

bool PlatformHandler::isBangsScreen() {
    return JniBridge::callStaticBool("isBangsScreen");
}

// The Java name differs from the C++ one here, as it does in isShowRateBtn. Names are looked up at
// run time, so a mismatch still builds and then simply answers false.
bool PlatformHandler::isShowBanner() {
    return JniBridge::callStaticBool("isCanHoldBanner");
}

bool PlatformHandler::isShowRateBtn() {
    return JniBridge::callStaticBool("isShowRateGameBtn");
}

void PlatformHandler::rateGame() {
    JniBridge::callStaticVoid("rateGame");
}

bool PlatformHandler::isShowMoreGameBtn() {
    return JniBridge::callStaticBool("isShowMoreGameBtn");
}

void PlatformHandler::showMoreGame() {
    JniBridge::callStaticVoid("showMoreGame");
}

bool PlatformHandler::isShowAboutBtn() {
    return JniBridge::callStaticBool("isShowAboutBtn");
}

void PlatformHandler::showAbout() {
    JniBridge::callStaticVoid("showAbout");
}

void PlatformHandler::showExitView() {
    JniBridge::callStaticVoid("showExitView");
}

void PlatformHandler::showInterstitialAd() {
    JniBridge::callStaticVoid("showInterstitialAd");
}

void PlatformHandler::showRewardAd() {
    JniBridge::callStaticVoid("showRewardAd");
}

void PlatformHandler::setBannerAdVisible(bool visible) {
    JniBridge::callStaticVoidBool("setBannerAdVisible", visible);
}
