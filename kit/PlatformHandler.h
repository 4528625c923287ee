// The game's calls into the platform side of the app: what it may show (splash, banner, menu
// buttons) and the pages, dialogs and advertisements it opens. One back end is linked in
// (platform/desktop by default, platform/android on a phone); every call is main-thread only.
#pragma once

#include <string>

class PlatformHandler {
  public:
    PlatformHandler() = delete;

    // Whether the app starts with the splash scene.
    static bool isShowSplashScene();
    // The age-rating text of the splash scene; empty when the platform side has none.
    static std::string getGameAgeStr();
    // Whether the screen has a notch (asked by no screen today).
    static bool isBangsScreen();
    // Whether the game screen leaves room for a banner.
    static bool isShowBanner();
    static bool isShowRateBtn();
    static void rateGame();
    static bool isShowMoreGameBtn();
    static void showMoreGame();
    static bool isShowAboutBtn();
    static void showAbout();
    // The platform's exit dialog (the menu's back key).
    static void showExitView();
    static void showInterstitialAd();
    // The outcome comes back later through ZonAdManager::rewardHandle.
    static void showRewardAd();
    static void setBannerAdVisible(bool visible);
};
