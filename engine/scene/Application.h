// The application: the game derives from it and gets called at start, when it goes to the
// background and when it returns. run() is the window's event and frame loop.
#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "engine/core/Size.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Application {
  public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // Start-up: make the view, set the resolution, run the first scene. False ends the run.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
    // The program may end with no further warning (a browser tab hidden, reloaded or
    // closed): the game keeps what the player has, as leaving its screen would.
    virtual void onKeep() {}
    // Called before the view is made; the game sets its render-context attributes here.
    virtual void chooseRenderAttributes() {}

    // Starts SDL; in headless mode with the dummy video driver and the virtual clock.
    // Then asks the game to launch. False when SDL or the game fails to start.
    bool launch(bool headless);
    // The window loop until the window closes (0) or SIGTERM or SIGINT arrives (128 plus
    // its number, within one frame); the exit code.
    int run();
    // One SDL event: input, resize, minimise and restore, app lifecycle, quit.
    void handleEvent(const SDL_Event& event);
    // Ends the window loop after this frame; a headless script stops after its current line.
    void quit() { _quit = true; }
    bool isQuitRequested() const { return _quit; }
    // Ends the scene, frees the engine's caches and stops SDL (after run or a script).
    void shutdown();
    bool isHeadless() const { return _headless; }

    // A key from the keyboard or a script. The window's own shortcuts come first: F11 and
    // Alt+Enter toggle fullscreen (the game never sees them); Ctrl+Q reaches the game (so a
    // screen can keep what it holds), then the settings are written and the game quits.
    void pressKey(KeyCode code, int modifiers);
    void releaseKey(KeyCode code, int modifiers);
    // The game's onKeep, then the settings written; false when they could not be.
    bool keep();

    // Fullscreen on the desktop's own resolution, or back to the window; remembered. Headless
    // runs keep and record the state without a window.
    void setFullscreen(bool fullscreen);
    bool isFullscreen() const { return _fullscreen; }

    // The remembered window, in the settings store: size and position in points and whether
    // it was fullscreen. storedWindowSize gives fallback when nothing sound is stored.
    static constexpr const char* kWindowWidthKey = "desktop_windowWidth";
    static constexpr const char* kWindowHeightKey = "desktop_windowHeight";
    static constexpr const char* kWindowXKey = "desktop_windowX";
    static constexpr const char* kWindowYKey = "desktop_windowY";
    static constexpr const char* kFullscreenKey = "desktop_fullscreen";
    static Size storedWindowSize(const Size& fallback);
    // The remembered top-left corner; false when none is stored.
    static bool storedWindowPosition(int& x, int& y);

    // Puts text on the desktop's clipboard (recorded for the dump; headless runs have no
    // clipboard, so the record is all there is). False when the window's clipboard refuses.
    static bool setClipboardText(const std::string& text);

  private:
    void enterBackground();
    void enterForeground();
    // Fullscreen again if the window was left so (size and place are the view's to open at).
    void restoreWindow();
    // Keeps the window's size and position while it is a window (not fullscreen).
    void rememberWindow();

    bool _headless = false;
    bool _quit = false;
    bool _background = false;
    bool _mouseDown = false;
    bool _fullscreen = false;
    std::map<SDL_FingerID, int> _fingers;
    int _nextFinger = 1;
};

}  // namespace engine
