// The advertisement events from the phone app: each is queued for the engine's main thread,
// where ZonAdManager changes and tells its listeners.
#include "platform/android/ZonPlatformEntryPoints.h"

#include <functional>
#include <utility>

#include "engine/scene/Scheduler.h"
#include "kit/ZonAdManager.h"
#include "platform/android/JniBridge.h"

namespace {

// These run on the phone's threads, which never touch the director: the main thread makes
// and destroys it. The work goes through the process's hand-over queue; an event that comes
// before the engine runs (an advertisement network loads early) waits for its first frame.
void onMainThread(std::function<void()> work) {
    engine::Scheduler::handToMainThread(std::move(work));
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_qorvi_zonlibs_ZonPlatformHandler_rewardAdHandle(JNIEnv*, jobject,
                                                                                jboolean success) {
    bool earned = success != JNI_FALSE;
    onMainThread([earned] { ZonAdManager::getInstance()->rewardHandle(earned); });
}

JNIEXPORT void JNICALL
Java_com_qorvi_zonlibs_ZonPlatformHandler_interstitialAdReady(JNIEnv*, jobject, jboolean ready) {
    bool value = ready != JNI_FALSE;
    onMainThread([value] { ZonAdManager::getInstance()->setInterstitialAdReady(value); });
}

JNIEXPORT void JNICALL Java_com_qorvi_zonlibs_ZonPlatformHandler_rewardAdReady(JNIEnv*, jobject,
                                                                               jboolean ready) {
    bool value = ready != JNI_FALSE;
    onMainThread([value] { ZonAdManager::getInstance()->setRewardAdReady(value); });
}

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JniBridge::setJavaVM(vm);
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    // Without the natives bound the game still runs; it just never hears of advertisements.
    JniBridge::registerNatives(static_cast<JNIEnv*>(env));
    return JNI_VERSION_1_6;
}

}  // extern "C"
