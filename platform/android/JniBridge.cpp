// Static calls into the bridge class with every local reference dropped and every Java
// exception cleared, so a broken platform side costs a log line, never a crash.
#include "platform/android/JniBridge.h"

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/io/Log.h"
#include "platform/android/ZonPlatformEntryPoints.h"

namespace {

// Carries calls from C++ to static Java methods and brings the answers back as C++ values. Each
// callStatic method builds a StaticMethod from its name and a fixed signature, checks ok() before
// using the ids, makes the call, then checks finished() before using the result. They reach Java
// through getEnv(), which reads the one shared pointer below, so setJavaVM() must come first;
// until then they log and give their fallback answers. The pointer is atomic because one thread
// may set it while another reads it.
std::atomic<JavaVM*> s_vm{nullptr};

// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env) {
    // While an exception is pending, JNI allows only a few calls, so this runs right after each
    // step that may throw.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// The bridge class and one of its static methods, found for one call; the class reference
// is local and goes when the call is over.
class StaticMethod {
  public:
    // The lookup stops at the first failure and leaves _method null, which is all that ok() tests.
    // The name is kept as a bare pointer, so its text must outlive this object.
    StaticMethod(const char* name, const char* signature) : _name(name) {
        _env = JniBridge::getEnv();
        if (!_env) {
            engine::log("platform: no Java environment for %s", name);
            return;
        }
        _class = _env->FindClass(JniBridge::kBridgeClass);
        // Clear first: a missing class leaves a NoClassDefFoundError pending.
        if (clearException(_env) || !_class) {
            if (_class) _env->DeleteLocalRef(_class);
            // Nulled so that the destructor does not drop the same reference again.
            _class = nullptr;
            engine::log("platform: no class %s for %s", JniBridge::kBridgeClass, name);
            return;
        }
        // The signature is part of the search: a method of the right name with other parameters or
        // another return type counts as missing.
        _method = _env->GetStaticMethodID(_class, name, signature);
        if (clearException(_env) || !_method) {
            _method = nullptr;
            engine::log("platform: no static method %s%s on %s", name, signature,
                        JniBridge::kBridgeClass);
        }
    }
    ~StaticMethod() {
        if (_class) _env->DeleteLocalRef(_class);
    }
    // A copy would drop the same local reference twice.
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    bool ok() const { return _method != nullptr; }
    JNIEnv* env() const { return _env; }
    jclass cls() const { return _class; }
    jmethodID id() const { return _method; }
    // After the call: false (logged, cleared) when Java threw.
    bool finished() const {
        // Uses the environment without a null check, so it may be called only after ok() was true.
        if (!clearException(_env)) return true;
        engine::log("platform: %s threw; its answer is ignored", _name);
        return false;
    }

  private:
    const char* _name;
    JNIEnv* _env = nullptr;
    jclass _class = nullptr;
    jmethodID _method = nullptr;
};

// Writes one code point as one to four bytes: the first holds the length mark and the top bits,
// each later one six bits more. U+20AC falls in the three-byte case and gives E2 82 AC. The caller
// must pass no surrogate and nothing above U+10FFFF.
void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Java's UTF-16 as real UTF-8 (GetStringUTFChars would give modified UTF-8, which splits
// characters outside the basic plane in two); a lone surrogate becomes U+FFFD.
std::string utf8Of(JNIEnv* env, jstring text) {
    // Counts UTF-16 units, not characters; a pair of surrogates counts as two.
    jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length));
    if (length > 0) env->GetStringRegion(text, 0, length, units.data());
    if (clearException(env)) return std::string();
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Each half of a pair carries ten bits. D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            // Skips the low half, which would otherwise come round again as a lone surrogate.
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace

void JniBridge::setJavaVM(JavaVM* vm) {
    s_vm.store(vm);
}

JavaVM* JniBridge::getJavaVM() {
    return s_vm.load();
}

JNIEnv* JniBridge::getEnv() {
    JavaVM* vm = s_vm.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    // Only a detached thread can be helped by attaching; any other state, such as an unsupported
    // JNI version, ends here.
    if (state != JNI_EDETACHED) return nullptr;
    // The engine's main thread stays attached for the rest of the run.
    JNIEnv* attached = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
        engine::log("platform: cannot attach this thread to the Java machine");
        return nullptr;
    }
    return attached;
}

bool JniBridge::registerNatives(JNIEnv* env) {
    if (!env) return false;
    jclass cls = env->FindClass(kBridgeClass);
    if (clearException(env) || !cls) {
        if (cls) env->DeleteLocalRef(cls);
        engine::log("platform: no class %s; its native methods stay unbound", kBridgeClass);
        return false;
    }
    // Each name and signature must match a native declaration in the Java class; (Z)V takes one
    // boolean and returns nothing.
    const JNINativeMethod methods[] = {
        {const_cast<char*>("rewardAdHandle"), const_cast<char*>("(Z)V"),
         reinterpret_cast<void*>(&Java_com_qorvi_zonlibs_ZonPlatformHandler_rewardAdHandle)},
        {const_cast<char*>("interstitialAdReady"), const_cast<char*>("(Z)V"),
         reinterpret_cast<void*>(&Java_com_qorvi_zonlibs_ZonPlatformHandler_interstitialAdReady)},
        {const_cast<char*>("rewardAdReady"), const_cast<char*>("(Z)V"),
         reinterpret_cast<void*>(&Java_com_qorvi_zonlibs_ZonPlatformHandler_rewardAdReady)},
    };
    jint rc = env->RegisterNatives(cls, methods, sizeof methods / sizeof methods[0]);
    // Failure can show as a return code, an exception or both, so both are gathered before the
    // class reference is dropped.
    bool thrown = clearException(env);
    env->DeleteLocalRef(cls);
    if (rc != JNI_OK || thrown) {
        engine::log("platform: %s does not declare the three native methods", kBridgeClass);
        return false;
    }
    return true;
}

bool JniBridge::callStaticBool(const char* method) {
    StaticMethod m(method, "()Z");
    if (!m.ok()) return false;
    jboolean result = m.env()->CallStaticBooleanMethod(m.cls(), m.id());
    // finished() stands first so that it runs whatever the result; the other way round, a false
    // result would skip it and leave an exception pending.
    return m.finished() && result != JNI_FALSE;
}

std::string JniBridge::callStaticString(const char* method) {
    StaticMethod m(method, "()Ljava/lang/String;");
    if (!m.ok()) return std::string();
    JNIEnv* env = m.env();
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(m.cls(), m.id()));
    // A Java null is no exception, yet it also gives the empty string, so callers cannot tell it
    // from a failure.
    if (!m.finished() || !text) {
        if (text) env->DeleteLocalRef(text);
        return std::string();
    }
    // The text is copied out before its reference is dropped.
    std::string result = utf8Of(env, text);
    env->DeleteLocalRef(text);
    return result;
}

void JniBridge::callStaticVoid(const char* method) {
    StaticMethod m(method, "()V");
    if (!m.ok()) return;
    m.env()->CallStaticVoidMethod(m.cls(), m.id());
    // Called for its effect alone: it logs and clears an exception that would disturb the next JNI
    // call.
    m.finished();
}

void JniBridge::callStaticVoidBool(const char* method, bool value) {
    StaticMethod m(method, "(Z)V");
    if (!m.ok()) return;
    // The call is variadic, so nothing converts the argument to the signature's type; the cast
    // does it here.
    m.env()->CallStaticVoidMethod(m.cls(), m.id(),
                                  static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE));
    m.finished();
}
