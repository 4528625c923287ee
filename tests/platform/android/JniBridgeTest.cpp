// The phone back end against a real Java machine: every platform call reaches the bridge
// class's method with its value, and the three natives, fired from a Java thread, change
// the advertisement state on the main thread only.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "kit/PlatformHandler.h"
#include "kit/ZonAdManager.h"
#include "tests/engine/io/LogCapture.h"
#include "tests/platform/android/JvmFixture.h"

namespace {

constexpr const char* kRecorder = "com/qorvi/zonlibs/test/BridgeRecorder";

// A screen stand-in that notes the thread every notification arrives on.
class ThreadNoter : public engine::Ref, public ZonDataChangeListener {
  public:
    void dataChangedHandle(int type) override {
        types.push_back(type);
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<int> types;
    std::vector<std::thread::id> threads;
};

// What the recorder's native insideJava runs.
std::function<void()> g_insideJava;

void JNICALL insideJava(JNIEnv*, jclass) {
    if (g_insideJava) g_insideJava();
}

class JniBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(jvm::machine().vm, nullptr) << "the Java machine did not start";
        env = JniBridge::getEnv();
        ASSERT_NE(env, nullptr);
        recorder = env->FindClass(kRecorder);
        ASSERT_NE(recorder, nullptr) << "the test's recorder class is not on the class path";
        callRecorder("install", "()V");
        ZonAdManager::releaseInstance();
        // The engine runs before any advertisement event: its director is made here, on
        // the main thread.
        engine::Director::getInstance();
        jvm::takeOutput();
    }
    void TearDown() override {
        ZonAdManager::releaseInstance();
        engine::Director::destroy();
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(recorder);
        // -Xcheck:jni says here what it found wrong: a pending exception, a leaked local
        // reference, a wrong type.
        EXPECT_EQ(jvm::takeOutput(), "");
    }

    void callRecorder(const char* method, const char* signature, ...) {
        jmethodID id = env->GetStaticMethodID(recorder, method, signature);
        ASSERT_NE(id, nullptr) << method;
        va_list args;
        va_start(args, signature);
        env->CallStaticVoidMethodV(recorder, id, args);
        va_end(args);
        ASSERT_FALSE(env->ExceptionCheck()) << method;
    }
    void answer(const char* method, bool value) {
        jstring name = env->NewStringUTF(method);
        callRecorder("answer", "(Ljava/lang/String;Z)V", name, static_cast<jboolean>(value));
        env->DeleteLocalRef(name);
    }
    void withString(const char* method, const char* text) {
        jstring value = text ? env->NewStringUTF(text) : nullptr;
        callRecorder(method, "(Ljava/lang/String;)V", value);
        if (value) env->DeleteLocalRef(value);
    }
    std::string takeCalls() {
        jmethodID id = env->GetStaticMethodID(recorder, "takeCalls", "()Ljava/lang/String;");
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(recorder, id));
        if (env->ExceptionCheck() || !text) {
            ADD_FAILURE() << "takeCalls failed";
            env->ExceptionClear();
            return "";
        }
        const char* chars = env->GetStringUTFChars(text, nullptr);
        std::string result = chars;
        env->ReleaseStringUTFChars(text, chars);
        env->DeleteLocalRef(text);
        return result;
    }
    void fire(const char* native, bool flag) {
        jstring name = env->NewStringUTF(native);
        callRecorder("fire", "(Ljava/lang/String;Z)V", name, static_cast<jboolean>(flag));
        env->DeleteLocalRef(name);
    }
    // One frame's worth of the main-thread queue.
    static void runMainThreadQueue() {
        engine::Director::getInstance()->getScheduler()->update(1.0f / 60.0f);
    }

    JNIEnv* env = nullptr;
    jclass recorder = nullptr;
};

TEST_F(JniBridgeTest, LoadingTheLibraryBindsTheNatives) {
    EXPECT_EQ(jvm::machine().onLoad, JNI_VERSION_1_6);
    EXPECT_EQ(JniBridge::getJavaVM(), jvm::machine().vm);
}

// Each query goes to its bridge method (some are named differently from the C++ call) and
// brings back the value Java answers, both ways.
TEST_F(JniBridgeTest, QueriesReachTheirBridgeMethodAndAnswerItsValue) {
    struct Query {
        const char* bridgeMethod;
        std::function<bool()> ask;
    };
    const std::vector<Query> queries = {
        {"isShowSplashScene", PlatformHandler::isShowSplashScene},
        {"isBangsScreen", PlatformHandler::isBangsScreen},
        {"isCanHoldBanner", PlatformHandler::isShowBanner},
        {"isShowRateGameBtn", PlatformHandler::isShowRateBtn},
        {"isShowMoreGameBtn", PlatformHandler::isShowMoreGameBtn},
        {"isShowAboutBtn", PlatformHandler::isShowAboutBtn},
    };
    for (const Query& q : queries) {
        SCOPED_TRACE(q.bridgeMethod);
        for (bool value : {true, false}) {
            answer(q.bridgeMethod, value);
            EXPECT_EQ(q.ask(), value);
            EXPECT_EQ(takeCalls(), q.bridgeMethod);
        }
    }
}

TEST_F(JniBridgeTest, ActionsReachTheirBridgeMethodWithTheirValue) {
    struct Action {
        const char* expectedCall;
        std::function<void()> act;
    };
    const std::vector<Action> actions = {
        {"rateGame", PlatformHandler::rateGame},
        {"showMoreGame", PlatformHandler::showMoreGame},
        {"showAbout", PlatformHandler::showAbout},
        {"showExitView", PlatformHandler::showExitView},
        {"showInterstitialAd", PlatformHandler::showInterstitialAd},
        {"showRewardAd", PlatformHandler::showRewardAd},
        {"setBannerAdVisible(true)", [] { PlatformHandler::setBannerAdVisible(true); }},
        {"setBannerAdVisible(false)", [] { PlatformHandler::setBannerAdVisible(false); }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.expectedCall);
        a.act();
        EXPECT_EQ(takeCalls(), a.expectedCall);
    }
}

// Called from inside a Java call, where the machine plans for 16 local references, the
// calls must give back every reference they take: -Xcheck:jni warns of the excess otherwise.
TEST_F(JniBridgeTest, CallsMadeInsideAJavaCallLeaveNoLocalReferenceBehind) {
    JNINativeMethod native{const_cast<char*>("insideJava"), const_cast<char*>("()V"),
                           reinterpret_cast<void*>(&insideJava)};
    ASSERT_EQ(env->RegisterNatives(recorder, &native, 1), JNI_OK);
    withString("setAge", "12+");
    int rounds = 0;
    g_insideJava = [&] {
        for (int i = 0; i < 20; ++i, ++rounds) {
            PlatformHandler::isShowSplashScene();
            PlatformHandler::isShowBanner();
            PlatformHandler::getGameAgeStr();
            PlatformHandler::showAbout();
            PlatformHandler::setBannerAdVisible(true);
        }
    };
    callRecorder("callBack", "()V");
    g_insideJava = nullptr;
    EXPECT_EQ(rounds, 20);
    EXPECT_EQ(takeCalls().size(),
              20 * std::string("isShowSplashScene isCanHoldBanner getGameAgeStr "
                               "showAbout setBannerAdVisible(true) ")
                          .size() -
                  1);
}

TEST_F(JniBridgeTest, TheAgeTextComesBackAsUtf8AndNullAsEmpty) {
    struct Case {
        const char* java;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"12+", "12+"},
        {nullptr, ""},
        {"", ""},
        // Beyond the basic plane: written here in Java's modified UTF-8 (two encoded
        // surrogates), which must come back as one real four-byte UTF-8 character.
        {"\xE9\x80\x82\xE9\xBE\x84 8+ \xED\xA0\xBC\xED\xBE\xAE",
         "\xE9\x80\x82\xE9\xBE\x84 8+ \xF0\x9F\x8E\xAE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        withString("setAge", c.java);
        EXPECT_EQ(PlatformHandler::getGameAgeStr(), c.expected);
        EXPECT_EQ(takeCalls(), "getGameAgeStr");
    }
}

// A method that throws answers false or empty, leaves no exception pending, and the next
// call works.
TEST_F(JniBridgeTest, AJavaExceptionAnswersFalseAndIsCleared) {
    LogCapture log;
    answer("isCanHoldBanner", true);
    withString("throwIn", "isCanHoldBanner");
    EXPECT_FALSE(PlatformHandler::isShowBanner());
    EXPECT_FALSE(env->ExceptionCheck());
    withString("setAge", "12+");
    withString("throwIn", "getGameAgeStr");
    EXPECT_EQ(PlatformHandler::getGameAgeStr(), "");
    withString("throwIn", "showRewardAd");
    PlatformHandler::showRewardAd();
    EXPECT_FALSE(env->ExceptionCheck());
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].find("isCanHoldBanner threw"), std::string::npos) << log.lines[0];

    withString("throwIn", "");
    EXPECT_TRUE(PlatformHandler::isShowBanner());
    EXPECT_EQ(takeCalls(), "isCanHoldBanner getGameAgeStr showRewardAd isCanHoldBanner");
}

// The natives run on the network's thread; the state changes only when the main thread runs
// its queue, and the listener hears of it there.
TEST_F(JniBridgeTest, NativesFiredFromJavaChangeTheStateOnTheMainThread) {
    auto* screen = new ThreadNoter();
    ZonAdManager* ads = ZonAdManager::getInstance();
    ads->addAListener(screen);
    ads->setRewardTag(18);

    fire("rewardAdHandle", true);
    EXPECT_EQ(ads->getRewardResult(), 0) << "changed off the main thread";
    EXPECT_EQ(screen->types.size(), 1u);
    runMainThreadQueue();
    EXPECT_EQ(ads->getRewardResult(), 1);

    fire("rewardAdHandle", false);
    fire("rewardAdReady", true);
    fire("rewardAdReady", true);
    fire("interstitialAdReady", true);
    EXPECT_FALSE(ads->getIsRewardAdReady());
    runMainThreadQueue();
    EXPECT_EQ(ads->getRewardResult(), -1);
    EXPECT_TRUE(ads->getIsRewardAdReady());
    EXPECT_TRUE(ads->getIsInterstitialAdReady());

    // Registration, the reward, the failed reward, the readiness once, the interstitial.
    EXPECT_EQ(screen->types, std::vector<int>(5, 3));
    for (std::thread::id id : screen->threads) EXPECT_EQ(id, std::this_thread::get_id());

    ads->removeAListener(screen);
    screen->release();
}

}  // namespace
