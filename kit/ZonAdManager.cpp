// The advertisement state singleton and its listener notifications.
#include "kit/ZonAdManager.h"

#include <new>

namespace {
// Keeps one shared record of advertisement state, created on first use, and tells listeners when
// it changes. Changed readiness and each reported result go through dataChanged, which sends the
// same code for all of them, so a listener must read the getters to see what is new.
ZonAdManager* s_instance = nullptr;
}  // namespace

ZonAdManager* ZonAdManager::getInstance() {
    if (!s_instance) s_instance = new (std::nothrow) ZonAdManager();
    return s_instance;
}

void ZonAdManager::releaseInstance() {
    if (!s_instance) return;
    ZonAdManager* old = s_instance;
    // Cleared before the release, so code running during the teardown no longer gets the old
    // object.
    s_instance = nullptr;
    old->release();
}

void ZonAdManager::dataChanged() {
    _listeners.notify(kDataChangeType);
}

void ZonAdManager::setInterstitialAdReady(bool ready) {
    if (ready == _interstitialReady) return;
    _interstitialReady = ready;
    dataChanged();
}

void ZonAdManager::setRewardAdReady(bool ready) {
    if (ready == _rewardReady) return;
    _rewardReady = ready;
    dataChanged();
}

void ZonAdManager::rewardHandle(bool success) {
    // Not compared with the old value, so two equal results in a row are both announced.
    _rewardResult = success ? 1 : -1;
    dataChanged();
}

void ZonAdManager::rewardRecieved() {
    _rewardResult = 0;
}

void ZonAdManager::addAListener(ZonDataChangeListener* listener) {
    _listeners.add(listener, kDataChangeType);
}

void ZonAdManager::removeAListener(ZonDataChangeListener* listener) {
    _listeners.remove(listener);
}
