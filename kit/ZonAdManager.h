// What the platform side reports about advertisements: readiness of an interstitial and of a
// rewarded one, and the result of the last rewarded one. Listeners hear code 3 on changes.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "kit/ZonListenerList.h"

class ZonAdManager : public engine::Ref {
  public:
    static constexpr int kDataChangeType = 3;

    static ZonAdManager* getInstance();
    // Destroys the singleton, releasing every listener; the next getInstance makes a new one.
    static void releaseInstance();

    // Tells every listener (code 3), first registered first.
    virtual void dataChanged();
    virtual bool getIsInterstitialAdReady() const { return _interstitialReady; }
    virtual bool getIsRewardAdReady() const { return _rewardReady; }
    // 1 the last rewarded advertisement earned its reward, -1 it did not, 0 nothing pending.
    virtual int32_t getRewardResult() const { return _rewardResult; }
    // What the pending reward is for (18: undo points); set before showing the advertisement.
    virtual int32_t getRewardTag() const { return _rewardTag; }
    virtual void setRewardTag(int32_t tag) { _rewardTag = tag; }

    // Notify only when the value changes.
    void setInterstitialAdReady(bool ready);
    void setRewardAdReady(bool ready);
    // Stores 1 or -1 and always notifies.
    void rewardHandle(bool success);
    // The reward was collected: the result goes back to 0, silently.
    void rewardRecieved();

    // Calls the listener with code 3 at once, then keeps it (retained) until removed.
    void addAListener(ZonDataChangeListener* listener);
    // Drops the first entry of this listener, if any.
    void removeAListener(ZonDataChangeListener* listener);
    size_t listenerCount() const { return _listeners.size(); }

  protected:
    ZonAdManager() = default;
    ~ZonAdManager() override = default;

  private:
    bool _interstitialReady = false;
    bool _rewardReady = false;
    int32_t _rewardResult = 0;
    int32_t _rewardTag = 0;
    ZonListenerList _listeners;
};
