// Until the desktop platform side is linked in: the one platform call the panels make,
// recorded like the platform side records its calls.
#include "engine/headless/EventRecorder.h"
#include "kit/PlatformHandler.h"

void PlatformHandler::showInterstitialAd() {
    engine::EventRecorder::instance().record("platform", "showInterstitialAd");
}
