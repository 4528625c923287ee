// The application: the game derives from it and gets called at start, when it goes to the
// background and when it returns. run() is the window's event and frame loop.
#pragma once

#include <SDL.h>

#include <map>

namespace engine {

class Application {
  public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // Start-up: make the view, set the resolution, run the first scene. False ends the run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Called before the view is made; the game sets its render-context attributes here.
    virtual void initRenderContextAttributes() {}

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

  private:
    void enterBackground();
    void enterForeground();

    bool _headless = false;
    bool _quit = false;
    bool _background = false;
    bool _mouseDown = false;
    std::map<SDL_FingerID, int> _fingers;
    int _nextFinger = 1;
};

}  // namespace engine
