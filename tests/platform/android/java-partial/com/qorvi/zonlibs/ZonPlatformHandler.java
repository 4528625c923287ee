// A broken bridge class for the JNI test: the right name, but every method the game calls is
// missing, not static, or of another type, and the natives are not declared.
package com.qorvi.zonlibs;

public final class ZonPlatformHandler {
    public static int isShowSplashScene() { return 1; }
    public static Object getGameAgeStr() { return "12+"; }
    public boolean isCanHoldBanner() { return true; }
    public static boolean isShowRateGameBtn(int which) { return true; }
    public static int rateGame() { return 0; }
    public void showAbout() {}
    public static void setBannerAdVisible(int visible) {}
    public static void rewardAdHandle(boolean success) {}
}
