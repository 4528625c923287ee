// The desktop back end of the platform calls: answers from DesktopAnswers, pages and dialogs
// from DesktopDialogs, and every call recorded for the headless dump.
#include "kit/PlatformHandler.h"

#include <string>
#include <vector>

#include "engine/headless/EventRecorder.h"
#include "platform/desktop/DesktopAnswers.h"
#include "platform/desktop/DesktopDialogs.h"

namespace {

// Files each call under the "platform" category; calls without arguments leave args empty.
void record(const char* call, const std::vector<std::string>& args = {}) {
    engine::EventRecorder::instance().record("platform", call, args);
}

// Recording and returning the same value in one place keeps the dump in step with what the game
// was told.
bool answer(const char* call, bool value) {
    record(call, {value ? "1" : "0"});
    return value;
}

}  // namespace

bool PlatformHandler::isShowSplashScene() {
    return answer("isShowSplashScene", DesktopAnswers::current().splash);
}

std::string PlatformHandler::getGameAgeStr() {
    // Read once, so the recorded text and the returned one are the same string. An empty age is
    // recorded as one empty argument.
    std::string age = DesktopAnswers::current().age;
    record("getGameAgeStr", {age});
    return age;
}

// Fixed, with no --platform key to change it.
bool PlatformHandler::isBangsScreen() {
    return answer("isBangsScreen", false);
}

bool PlatformHandler::isShowBanner() {
    return answer("isShowBanner", DesktopAnswers::current().banner);
}

bool PlatformHandler::isShowRateBtn() {
    return answer("isShowRateBtn", DesktopAnswers::current().rate);
}

void PlatformHandler::rateGame() {
    record("rateGame");
    // The call is recorded first, with or without a window. The notice needs a real window, so a
    // headless run goes on without a panel to close.
    if (DesktopDialogs::isWindowed()) DesktopDialogs::showPageUnavailable();
}

bool PlatformHandler::isShowMoreGameBtn() {
    return answer("isShowMoreGameBtn", DesktopAnswers::current().more);
}

void PlatformHandler::showMoreGame() {
    record("showMoreGame");
    if (DesktopDialogs::isWindowed()) DesktopDialogs::showPageUnavailable();
}

bool PlatformHandler::isShowAboutBtn() {
    return answer("isShowAboutBtn", DesktopAnswers::current().about);
}

void PlatformHandler::showAbout() {
    record("showAbout");
    // Unlike the store pages, the about page opens in headless runs too, so a script can walk
    // through it.
    DesktopDialogs::showAbout();
}

void PlatformHandler::showExitView() {
    // A script may answer the exit view in advance (exit=yes|no) instead of pressing it.
    switch (DesktopAnswers::current().exit) {
        // Quits at once, with the settings flushed, and no panel is created.
        case DesktopAnswers::Exit::Yes:
            record("showExitView", {"yes"});
            DesktopDialogs::quitGame();
            break;
        case DesktopAnswers::Exit::No:
            record("showExitView", {"no"});
            break;
        // Recorded without an argument, which tells an exit view that was really opened from one
        // answered in advance.
        case DesktopAnswers::Exit::Ask:
            record("showExitView");
            DesktopDialogs::showExitView();
            break;
    }
}

void PlatformHandler::showInterstitialAd() {
    // No advertisement network on the desktop: nothing to show.
    record("showInterstitialAd");
}

void PlatformHandler::showRewardAd() {
    DesktopAnswers::Reward reward = DesktopAnswers::current().reward;
    const char* mode = reward == DesktopAnswers::Reward::Ok     ? "ok"
                       : reward == DesktopAnswers::Reward::Fail ? "fail"
                                                                : "none";
    // This entry marks the request; the reward itself is reported later, when the notice closes.
    record("showRewardAd", {mode});
    DesktopDialogs::showRewardStandIn(reward);
}

// The wish is recorded and nothing is drawn, whatever isShowBanner answered.
void PlatformHandler::setBannerAdVisible(bool visible) {
    record("setBannerAdVisible", {visible ? "1" : "0"});
}
