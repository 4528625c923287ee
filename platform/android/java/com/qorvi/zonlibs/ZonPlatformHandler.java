// The phone app's side of the game's platform bridge: the fourteen static calls the native
// game makes, and the three native calls through which the app reports advertisement events.
package com.qorvi.zonlibs;

/**
 * The native game calls these static methods on its rendering thread. The app decides the
 * answers and shows its pages, dialogs and advertisements through a {@link Delegate}; with no
 * delegate installed every query answers false (or null) and every action does nothing.
 *
 * <p>The app calls {@link #rewardAdHandle} after every rewarded advertisement, and {@link
 * #interstitialAdReady} and {@link #rewardAdReady} whenever an advertisement's availability
 * changes, on any thread: the native side hands each call to its main thread.
 */
public final class ZonPlatformHandler {
    /** What the app implements; every method has a do-nothing default. */
    public interface Delegate {
        default boolean isShowSplashScene() { return false; }
        /** The age rating printed on the splash screen; null or empty for the game's default. */
        default String getGameAgeStr() { return null; }
        default boolean isBangsScreen() { return false; }
        default boolean isCanHoldBanner() { return false; }
        default boolean isShowRateGameBtn() { return false; }
        default void rateGame() {}
        default boolean isShowMoreGameBtn() { return false; }
        default void showMoreGame() {}
        default boolean isShowAboutBtn() { return false; }
        default void showAbout() {}
        default void showExitView() {}
        default void showInterstitialAd() {}
        /** Must end in a call of {@link ZonPlatformHandler#rewardAdHandle}. */
        default void showRewardAd() {}
        default void setBannerAdVisible(boolean visible) {}
    }

    private static final Delegate NONE = new Delegate() {};
    private static volatile Delegate sDelegate = NONE;

    private ZonPlatformHandler() {}

    /** Installs the app's answers; null goes back to the do-nothing defaults. */
    public static void setDelegate(Delegate delegate) {
        sDelegate = delegate != null ? delegate : NONE;
    }

    public static boolean isShowSplashScene() { return sDelegate.isShowSplashScene(); }
    public static String getGameAgeStr() { return sDelegate.getGameAgeStr(); }
    public static boolean isBangsScreen() { return sDelegate.isBangsScreen(); }
    public static boolean isCanHoldBanner() { return sDelegate.isCanHoldBanner(); }
    public static boolean isShowRateGameBtn() { return sDelegate.isShowRateGameBtn(); }
    public static void rateGame() { sDelegate.rateGame(); }
    public static boolean isShowMoreGameBtn() { return sDelegate.isShowMoreGameBtn(); }
    public static void showMoreGame() { sDelegate.showMoreGame(); }
    public static boolean isShowAboutBtn() { return sDelegate.isShowAboutBtn(); }
    public static void showAbout() { sDelegate.showAbout(); }
    public static void showExitView() { sDelegate.showExitView(); }
    public static void showInterstitialAd() { sDelegate.showInterstitialAd(); }
    public static void showRewardAd() { sDelegate.showRewardAd(); }
    public static void setBannerAdVisible(boolean visible) { sDelegate.setBannerAdVisible(visible); }

    /** A rewarded advertisement ended: true when its reward was earned. */
    public static native void rewardAdHandle(boolean success);
    /** An interstitial advertisement became available (true) or stopped being so (false). */
    public static native void interstitialAdReady(boolean ready);
    /** A rewarded advertisement became available (true) or stopped being so (false). */
    public static native void rewardAdReady(boolean ready);
}
