// Until the desktop platform side is linked in: its answers from --platform (nothing shown
// unless asked for), and every call recorded like the platform side records its calls.
#include <string>
#include <vector>

#include "engine/headless/EventRecorder.h"
#include "engine/headless/LaunchOptions.h"
#include "kit/PlatformHandler.h"

namespace {
bool answer(const char* key) {
    return engine::LaunchOptions::instance().platformValue(key, "0") == "1";
}
void record(const char* call, const std::string& arg = "") {
    engine::EventRecorder::instance().record(
        "platform", call, arg.empty() ? std::vector<std::string>{} : std::vector<std::string>{arg});
}
}  // namespace

bool PlatformHandler::isShowSplashScene() {
    return answer("splash");
}
std::string PlatformHandler::getGameAgeStr() {
    return engine::LaunchOptions::instance().platformValue("age");
}
bool PlatformHandler::isBangsScreen() {
    return false;
}
bool PlatformHandler::isShowBanner() {
    return answer("banner");
}
bool PlatformHandler::isShowRateBtn() {
    return answer("rate");
}
bool PlatformHandler::isShowMoreGameBtn() {
    return answer("more");
}
bool PlatformHandler::isShowAboutBtn() {
    return answer("about");
}
void PlatformHandler::rateGame() {
    record("rateGame");
}
void PlatformHandler::showMoreGame() {
    record("showMoreGame");
}
void PlatformHandler::showAbout() {
    record("showAbout");
}
void PlatformHandler::showExitView() {
    record("showExitView");
}
void PlatformHandler::showInterstitialAd() {
    record("showInterstitialAd");
}
void PlatformHandler::showRewardAd() {
    record("showRewardAd");
}
void PlatformHandler::setBannerAdVisible(bool visible) {
    record("setBannerAdVisible", visible ? "true" : "false");
}
