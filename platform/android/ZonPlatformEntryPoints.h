// The three native methods of the bridge class, exported under their JNI names, and the
// library's JNI_OnLoad. Any thread may call them: the work is handed to the engine's main
// thread before it touches the advertisement state.
#pragma once

#include <jni.h>

extern "C" {
JNIEXPORT void JNICALL Java_com_qorvi_zonlibs_ZonPlatformHandler_rewardAdHandle(JNIEnv* env,
                                                                                jobject caller,
                                                                                jboolean success);
JNIEXPORT void JNICALL Java_com_qorvi_zonlibs_ZonPlatformHandler_interstitialAdReady(
    JNIEnv* env, jobject caller, jboolean ready);
JNIEXPORT void JNICALL Java_com_qorvi_zonlibs_ZonPlatformHandler_rewardAdReady(JNIEnv* env,
                                                                               jobject caller,
                                                                               jboolean ready);
// Remembers the machine and binds the three natives to the bridge class.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
}
