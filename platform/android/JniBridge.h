// The JNI plumbing of the phone back end: the virtual machine, the calling thread's
// environment, and static calls on the bridge class that fail soft (false, empty, nothing).
#pragma once

#include <jni.h>

#include <string>

class JniBridge {
  public:
    // The class the game's platform calls go to, in JNI's slash form.
    static constexpr const char* kBridgeClass = "com/qorvi/zonlibs/ZonPlatformHandler";

    // Remembered from JNI_OnLoad (or a test's own virtual machine).
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread when it is not yet; null when
    // there is no virtual machine or the attach fails.
    static JNIEnv* getEnv();

    // Binds the bridge class's three native methods to the entry points; false (logged) when
    // the class or one of the declarations is missing.
    static bool registerNatives(JNIEnv* env);

    // Static calls on the bridge class by method name and signature. A missing class or
    // method, or a Java exception, is logged and answers false, the empty string, or nothing.
    static bool callStaticBool(const char* method);
    static std::string callStaticString(const char* method);
    static void callStaticVoid(const char* method);
    static void callStaticVoidBool(const char* method, bool value);

  private:
    JniBridge() = delete;
};
