// The desktop platform side's pages and dialogs, drawn in the game window with the game's
// panels: the about page, the exit view, the rewarded-video stand-in and the notice that a
// store page is not available here.
#pragma once

#include "platform/desktop/DesktopAnswers.h"

class BasePanel;

class DesktopDialogs {
  public:
    // Each shows its panel over the running scene and returns it; null when nothing is shown.
    static BasePanel* showAbout();
    // "Quit the game?": OK quits (settings flushed), Cancel or back stays.
    static BasePanel* showExitView();
    // There is no advertisement network here: the notice says so, and when it closes the
    // reward is reported as the answer says (ok true, fail false, none never).
    static BasePanel* showRewardStandIn(DesktopAnswers::Reward reward);
    static BasePanel* showPageUnavailable();

    // Writes the settings store and asks the program to end after this frame.
    static void quitGame();
    // A real window (not the headless runner, not a test without an application).
    static bool isWindowed();
};
