// The render view: the window (or, headless, just its size), the design resolution and the
// mapping between design units and pixels.
#pragma once

#include <string>

#include "engine/core/AffineTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/draw/RenderAttributes.h"
#include "engine/scene/ResolutionPolicy.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class RenderView : public Ref {
  public:
    // A window titled name (resizable, high-DPI aware, 450 x 800 by default) or, when the
    // engine runs headless, a view of that size without a window. Null when SDL fails.
    static RenderView* create(const std::string& name);
    static RenderView* createWithSize(const std::string& name, const Size& windowSize);
    // A view that only has a size in pixels (tests, headless runs).
    static RenderView* createHeadless(const Size& frameSize);

    // Asked for before the window is made.
    static void setRenderAttributes(const RenderAttributes& attributes);
    static const RenderAttributes& getRenderAttributes();
    // The window size create() uses (the headless runner may change it).
    static void setDefaultWindowSize(const Size& size);
    // Where create() opens the window (its top-left corner, in screen points); it opens
    // centred when none is set or the place is off every display.
    static void setDefaultWindowPosition(int x, int y);
    static Size getDefaultWindowSize();
    // Headless mode: create() makes views without a window.
    static void setHeadlessMode(bool headless);
    static bool isHeadlessMode();

    bool isHeadless() const { return _window == nullptr; }
    SDL_Window* getWindow() const { return _window; }
    SDL_Renderer* getSdlRenderer() const { return _renderer; }

    // Size of the drawable area in pixels.
    const Size& getFrameSize() const { return _frameSize; }
    // Headless views only: a new pixel size (a window takes its size from resize events).
    void setFrameSize(const Size& size);

    void setDesignSize(float width, float height, ResolutionPolicy policy);
    // Two design resolutions, one per shape: portrait while the frame is taller than wide,
    // landscape otherwise, each under the policy that shows all of it (fitPolicy). The choice
    // is made again whenever the frame changes size, so a resized, fullscreen or rotated view
    // gets what it would have got had it started at that size.
    void setDesignSizes(const Size& portrait, const Size& landscape);
    bool isLandscape() const { return _landscape; }
    // The portrait design size of a two-shape design (the design size otherwise).
    Size getPortraitDesignSize() const { return _shaped ? _portraitDesign : _designSize; }
    const Size& getDesignSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    const Size& getVisibleSize() const { return _visibleSize; }
    Vec2 getVisibleOrigin() const { return Vec2(0, 0); }
    // The policy that shows the whole design on a frame: fixed height for a frame wider
    // than the design, fixed width otherwise (also for exactly the design's shape).
    static ResolutionPolicy fitPolicy(const Size& frame, const Size& design);
    // The visible size a frame of this shape gets under the policy.
    static Size visibleSizeFor(const Size& frame, const Size& design, ResolutionPolicy policy);

    // Pixels per design unit, and the pixel rectangle the visible area fills.
    float getScale() const { return _scale; }
    void getViewport(float& x, float& y, float& w, float& h) const;
    // Design units (y up) to pixels (y down), and back.
    AffineTransform designToPixels() const;
    Vec2 pixelsToDesign(const Vec2& pixel) const;
    // Window coordinates (points on high-DPI screens) to pixels.
    Vec2 windowToPixels(const Vec2& point) const;

    // The window size to open for wanted on a display whose usable area is usable: wanted
    // itself when it fits, else shrunk to fit with its shape kept (an empty usable area
    // changes nothing).
    static Size fitWindowSize(const Size& wanted, const Size& usable);

    // The window's drawable size changed: keep the visible area, fit it into the new size.
    void refreshFrameSize();

  protected:
    RenderView() = default;
    ~RenderView() override;

  private:
    void updateMapping();
    // With two design sizes: the one for the frame's shape, and its policy.
    void chooseDesign();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    Size _frameSize{450, 800};
    Size _designSize{450, 800};
    Size _visibleSize{450, 800};
    ResolutionPolicy _policy = ResolutionPolicy::FixedWidth;
    bool _shaped = false;
    bool _landscape = false;
    Size _portraitDesign;
    Size _landscapeDesign;
    float _scale = 1;
    float _offsetX = 0;
    float _offsetY = 0;
};

}  // namespace engine
