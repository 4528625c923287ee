// The JNI test's stand-in for the phone app: it answers the bridge's queries with values the
// test sets, records every call the game makes, and fires the natives from its own thread.
package com.qorvi.zonlibs.test;

import com.qorvi.zonlibs.ZonPlatformHandler;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

public final class BridgeRecorder implements ZonPlatformHandler.Delegate {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, Boolean> answers = new HashMap<>();
    private static String age;
    private static String thrower = "";

    /** Installs a fresh recorder as the bridge's delegate. */
    public static synchronized void install() {
        calls.clear();
        answers.clear();
        age = null;
        thrower = "";
        ZonPlatformHandler.setDelegate(new BridgeRecorder());
    }

    public static synchronized void answer(String method, boolean value) {
        answers.put(method, value);
    }

    public static synchronized void setAge(String text) {
        age = text;
    }

    /** The named method throws instead of answering. */
    public static synchronized void throwIn(String method) {
        thrower = method;
    }

    /** Every call since the last take, oldest first, separated by spaces. */
    public static synchronized String takeCalls() {
        String all = String.join(" ", calls);
        calls.clear();
        return all;
    }

    /** Calls one of the bridge's natives on a new thread, as an advertisement network would. */
    public static void fire(String what, boolean flag) throws InterruptedException {
        Thread network = new Thread(() -> {
            switch (what) {
                case "rewardAdHandle": ZonPlatformHandler.rewardAdHandle(flag); break;
                case "interstitialAdReady": ZonPlatformHandler.interstitialAdReady(flag); break;
                case "rewardAdReady": ZonPlatformHandler.rewardAdReady(flag); break;
                default: throw new IllegalArgumentException(what);
            }
        }, "ad-network");
        network.start();
        network.join();
    }

    /** Runs the test's native code inside a Java call, in a frame of few local references. */
    public static void callBack() {
        insideJava();
    }

    private static native void insideJava();

    private static synchronized void called(String call, String method) {
        calls.add(call);
        if (method.equals(thrower)) throw new IllegalStateException(method + " fails on purpose");
    }

    private static synchronized boolean query(String method) {
        called(method, method);
        return answers.getOrDefault(method, false);
    }

    @Override public boolean isShowSplashScene() { return query("isShowSplashScene"); }
    @Override public String getGameAgeStr() {
        called("getGameAgeStr", "getGameAgeStr");
        synchronized (BridgeRecorder.class) { return age; }
    }
    @Override public boolean isBangsScreen() { return query("isBangsScreen"); }
    @Override public boolean isCanHoldBanner() { return query("isCanHoldBanner"); }
    @Override public boolean isShowRateGameBtn() { return query("isShowRateGameBtn"); }
    @Override public void rateGame() { called("rateGame", "rateGame"); }
    @Override public boolean isShowMoreGameBtn() { return query("isShowMoreGameBtn"); }
    @Override public void showMoreGame() { called("showMoreGame", "showMoreGame"); }
    @Override public boolean isShowAboutBtn() { return query("isShowAboutBtn"); }
    @Override public void showAbout() { called("showAbout", "showAbout"); }
    @Override public void showExitView() { called("showExitView", "showExitView"); }
    @Override public void showInterstitialAd() { called("showInterstitialAd", "showInterstitialAd"); }
    @Override public void showRewardAd() { called("showRewardAd", "showRewardAd"); }
    @Override public void setBannerAdVisible(boolean visible) {
        called("setBannerAdVisible(" + visible + ")", "setBannerAdVisible");
    }
}
