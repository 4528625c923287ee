// One Java machine per test process, started from the pinned JDK with the class path the
// test was built for, -Xrs (so it leaves the signals alone) and -Xcheck:jni; its messages
// are collected so a test can see that the JNI checks found nothing to warn about.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/android/JniBridge.h"
#include "platform/android/ZonPlatformEntryPoints.h"

namespace jvm {

inline std::mutex& outputMutex() {
    static std::mutex m;
    return m;
}

inline std::string& output() {
    static std::string text;
    return text;
}

inline jint JNICALL collect(FILE*, const char* format, va_list args) {
    char line[1024];
    int n = std::vsnprintf(line, sizeof line, format, args);
    std::lock_guard<std::mutex> lock(outputMutex());
    output() += line;
    return n;
}

// What the machine printed so far (its JNI check warnings among it), then forgotten.
inline std::string takeOutput() {
    std::lock_guard<std::mutex> lock(outputMutex());
    std::string text;
    text.swap(output());
    return text;
}

struct Machine {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint onLoad = JNI_ERR;
};

// Starts the machine on first use and runs the library's JNI_OnLoad on it, as a phone app
// loading the game's library would.
inline Machine& machine() {
    static Machine m = [] {
        Machine made;
        std::string classPath = std::string("-Djava.class.path=") + TESSEL_TEST_CLASS_PATH;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xint"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&collect)},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof options / sizeof options[0];
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        if (JNI_CreateJavaVM(&made.vm, reinterpret_cast<void**>(&made.env), &args) != JNI_OK)
            return made;
        made.onLoad = JNI_OnLoad(made.vm, nullptr);
        return made;
    }();
    return m;
}

}  // namespace jvm
