// The director: owns the render view, the current scene, the scheduler, the action manager
// and the event dispatcher, and runs one frame at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ColorRGBA.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/draw/RenderView.h"
#include "engine/scene/Scene.h"

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class ActionManager;
class EventDispatcher;
class KeptFrame;
class Renderer;
class Scheduler;
class Texture;

class Director {
  public:
    static Director* getInstance();
    static bool hasInstance();
    // Ends the current scene and frees the director (tests, program exit).
    static void destroy();

    void setRenderView(RenderView* view);
    RenderView* getRenderView() const { return _view.get(); }
    // Frame statistics are not drawn by this engine; the switch is kept for the game's sake.
    void setShowStats(bool on) { _showStats = on; }
    bool showsStats() const { return _showStats; }
    void setFrameInterval(double seconds);
    double getFrameInterval() const { return _interval; }

    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // The game's design resolution for each shape of the view (see
    // RenderView::setDesignSizes): portrait while taller than wide, landscape otherwise.
    void setDesignResolution(const Size& portrait, const Size& landscape);
    // The view is wider than tall (or square) under a two-shape design.
    bool isLandscape() const;
    // The portrait design size (what a screen made only for portrait is laid out in).
    Size getPortraitDesignSize() const;
    // When the visible size changed since the running scene was last laid out (a resize,
    // fullscreen, a rotated screen), every node of the scene is told, parents first, so each
    // screen places its nodes again for the new size. Run at the start of every frame; a
    // headless script's resize calls it at once.
    void updateLayout();

    // The first scene, or a new one in place of the current scene. The switch happens at the
    // end of the current frame's logic (at once, no transition): the old scene leaves the
    // stage and is released, then the new one enters.
    void runScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getCurrentScene() const { return _running.get(); }

    // The frame loop: while stopped, no callbacks, no actions, no drawing.
    void stopLoop();
    void startLoop();
    bool isLooping() const { return _looping; }

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _dispatcher.get(); }

    // One frame of dt seconds: callbacks, actions, a pending scene switch, drawing (in a
    // window, when something visible changed) and the autorelease pool.
    void mainLoop(float dt);
    // Applies a pending scene switch now (also done by mainLoop).
    void applyPendingScene();
    // Draws the current scene into any renderer: all of it, or only the pixels of parts
    // (the rest of the target keeps what it shows).
    void drawScene(Renderer& renderer, const std::vector<SDL_Rect>& parts = {});
    // The pixel rectangle the visible area fills.
    SDL_Rect viewportPixels() const;
    // One frame's changes drawn into renderer's output through kept (null: none kept): only
    // the changed boxes when the kept picture holds the last frame, else the whole frame.
    // True when drawn in part; shown is false when nothing inside the visible area changed
    // (nothing was drawn, the output is as it was).
    bool drawChanges(Renderer& renderer, KeptFrame* kept, const Node::VisualChanges& changes,
                     bool& shown);
    // The window's kept picture was lost (its renderer's targets were reset) or went with
    // the renderer's textures: the next frame is drawn whole.
    void windowPictureLost(bool texturesToo);
    // Renders the current frame with the software renderer into a new RGBA surface of the
    // view's frame size (the caller frees it); null on failure.
    SDL_Surface* renderToSurface();
    static constexpr int kMaxShotSide = 8192;
    // The same, encoded as PNG into png; false (logged) on failure.
    bool encodeScreenshot(std::string& png);
    // The same, written as a PNG file: to a new name beside it, then renamed, so a failed or
    // cut-short write (a full disk) never leaves half a picture under path. False, logged,
    // when any of it fails.
    bool saveScreenshot(const std::string& path);

    // Uploads a texture to the window's renderer now rather than at its first draw, so that a
    // picture loaded with a screen costs that screen's loading frame, not the frame that
    // first shows it. Nothing without a window.
    void prepareTexture(Texture* texture);

    void setClearColor(const ColorRGBA& color) { _clearColor = color; }
    uint64_t getTotalFrames() const { return _frames; }
    uint64_t getDrawnFrames() const { return _drawnFrames; }
    // Frames in which something visible changed: those a window redraws (and draws, unless
    // headless). A still screen adds none.
    uint64_t getRedrawFrames() const { return _redrawFrames; }
    // Of those, the frames drawn whole; the others drew only the boxes that changed (the
    // clock's tick on a game nobody touches). Headless runs count what a window would.
    uint64_t getFullRedrawFrames() const { return _fullRedrawFrames; }

  private:
    // Draws the boxes that changed without the subtree added on top of the running scene,
    // then that subtree over the whole kept picture; false (and nothing drawn) when it is no
    // longer over everything else.
    bool drawOnTop(Renderer& renderer, Node* onTop, const std::vector<Rect>& boxes);
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    // True when only a part was drawn.
    bool drawToWindow(const Node::VisualChanges& changes);
    void endCurrentScene();

    RefPtr<RenderView> _view;
    RefPtr<Scene> _running;
    RefPtr<Scene> _next;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _dispatcher;
    std::unique_ptr<Renderer> _windowRenderer;
    std::unique_ptr<KeptFrame> _keptFrame;
    SDL_Surface* _shotSurface = nullptr;
    SDL_Renderer* _shotSdlRenderer = nullptr;
    std::unique_ptr<Renderer> _shotRenderer;
    ColorRGBA _clearColor{0, 0, 0, 255};
    double _interval = 1.0 / 60.0;
    bool _showStats = false;
    bool _looping = true;
    uint64_t _frames = 0;
    uint64_t _drawnFrames = 0;
    Size _laidOutSize;
    uint64_t _redrawFrames = 0;
    uint64_t _fullRedrawFrames = 0;
    // The last frame drawChanges drew was drawn whole.
    bool _lastDrawnWhole = false;
};

}  // namespace engine
