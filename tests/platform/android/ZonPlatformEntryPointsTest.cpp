// The three natives as the phone calls them, from a thread of its own, while the engine's
// director is made and destroyed on the main thread: every event reaches the advertisement
// state on the main thread, and the other thread never reads the director. No Java machine
// is needed, so this runs under ThreadSanitizer.
#include "platform/android/ZonPlatformEntryPoints.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "kit/ZonAdManager.h"

namespace {

void frame() {
    engine::Director::getInstance()->getScheduler()->update(1.0f / 60.0f);
}

TEST(ZonPlatformEntryPointsTest, EventsFromThePhonesThreadMeetTheEngineOnlyOnTheMainThread) {
    ZonAdManager::releaseInstance();
    std::atomic<bool> stop{false};
    std::atomic<int> fired{0};
    std::thread phone([&] {
        bool ready = false;
        while (!stop) {
            ready = !ready;
            const jboolean flag = ready ? JNI_TRUE : JNI_FALSE;
            Java_com_qorvi_zonlibs_ZonPlatformHandler_rewardAdReady(nullptr, nullptr, flag);
            Java_com_qorvi_zonlibs_ZonPlatformHandler_interstitialAdReady(nullptr, nullptr, flag);
            ++fired;
        }
    });
    // The engine comes and goes (as at start and end of the app) while events arrive.
    for (int i = 0; i < 100 || fired < 100; ++i) {
        engine::Director::getInstance();
        for (int f = 0; f < 3; ++f) frame();
        engine::Director::destroy();
    }
    stop = true;
    phone.join();

    // An event before the engine runs waits for its first frame, then changes the state.
    ZonAdManager::releaseInstance();
    Java_com_qorvi_zonlibs_ZonPlatformHandler_rewardAdHandle(nullptr, nullptr, JNI_TRUE);
    engine::Director::getInstance();
    EXPECT_EQ(ZonAdManager::getInstance()->getRewardResult(), 0);
    frame();
    EXPECT_EQ(ZonAdManager::getInstance()->getRewardResult(), 1);
    // And one from another thread while it runs.
    std::thread([] {
        Java_com_qorvi_zonlibs_ZonPlatformHandler_rewardAdHandle(nullptr, nullptr, JNI_FALSE);
    }).join();
    EXPECT_EQ(ZonAdManager::getInstance()->getRewardResult(), 1);
    frame();
    EXPECT_EQ(ZonAdManager::getInstance()->getRewardResult(), -1);
    engine::Director::destroy();
    ZonAdManager::releaseInstance();
}

}  // namespace
