// Until the desktop platform side is linked in: the calls the game screen makes, answered
// from --platform (banner=0|1, reward=ok|fail|none) and recorded like the platform side.
#include "engine/headless/EventRecorder.h"
#include "engine/headless/LaunchOptions.h"
#include "kit/PlatformHandler.h"
#include "kit/ZonAdManager.h"

bool PlatformHandler::isShowBanner() {
    return engine::LaunchOptions::instance().platformValue("banner", "0") == "1";
}

void PlatformHandler::setBannerAdVisible(bool visible) {
    engine::EventRecorder::instance().record("platform", "setBannerAdVisible",
                                             {visible ? "true" : "false"});
}

void PlatformHandler::showRewardAd() {
    engine::EventRecorder::instance().record("platform", "showRewardAd");
    std::string answer = engine::LaunchOptions::instance().platformValue("reward", "ok");
    if (answer == "ok") ZonAdManager::getInstance()->rewardHandle(true);
    if (answer == "fail") ZonAdManager::getInstance()->rewardHandle(false);
}
