// Render view: window creation, design resolution policies and the pixel mapping.
#include "engine/draw/RenderView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/draw/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// These settings are shared by the whole file and read while a view is being created, so a change
// made afterwards leaves views that already exist as they are.
RenderAttributes g_attributes;
Size g_defaultWindowSize{450, 800};
// A separate flag marks the position as set, since every coordinate pair, 0,0 and negatives
// included, can be a real place on a desktop.
bool g_hasPosition = false;
int g_positionX = 0;
int g_positionY = 0;
bool g_headless = false;
}  // namespace

void RenderView::setRenderAttributes(const RenderAttributes& attributes) {
    g_attributes = attributes;
}

const RenderAttributes& RenderView::getRenderAttributes() {
    return g_attributes;
}

void RenderView::setDefaultWindowSize(const Size& size) {
    g_defaultWindowSize = size;
}

void RenderView::setDefaultWindowPosition(int x, int y) {
    g_hasPosition = true;
    g_positionX = x;
    g_positionY = y;
}

Size RenderView::getDefaultWindowSize() {
    return g_defaultWindowSize;
}

void RenderView::setHeadlessMode(bool headless) {
    g_headless = headless;
}

bool RenderView::isHeadlessMode() {
    return g_headless;
}

RenderView* RenderView::create(const std::string& name) {
    return createWithSize(name, g_defaultWindowSize);
}

// Frame, design and visible size start out equal, so the mapping begins at scale 1 with no offsets
// until a design size is set.
RenderView* RenderView::createHeadless(const Size& frameSize) {
    RenderView* view = new RenderView();
    view->_frameSize = frameSize;
    view->_designSize = frameSize;
    view->_visibleSize = frameSize;
    view->updateMapping();
    view->autorelease();
    return view;
}

RenderView* RenderView::createWithSize(const std::string& name, const Size& windowSize) {
    // Tested before any SDL call, so a headless run needs no video system.
    if (g_headless) return createHeadless(windowSize);
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("view: cannot start video: %s", SDL_GetError());
        return nullptr;
    }
    const RenderAttributes& a = g_attributes;
    // SDL applies GL attributes when it makes a context, so they must be set before the window and
    // renderer exist.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.multisamplingCount);
    // SDL reads this hint as each texture is created, so it has to be in place before the first
    // one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Never larger than the display can show: a huge window costs seconds a frame.
    Size size = windowSize;
    SDL_Rect usable{0, 0, 0, 0};
    // If the display cannot be queried, the requested size is used unchanged.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        size = fitWindowSize(windowSize,
                             Size(static_cast<float>(usable.w), static_cast<float>(usable.h)));
        if (size != windowSize) {
            log("view: a %.0f x %.0f window does not fit the display's %d x %d; opening %.0f x "
                "%.0f",
                static_cast<double>(windowSize.width), static_cast<double>(windowSize.height),
                usable.w, usable.h, static_cast<double>(size.width),
                static_cast<double>(size.height));
        }
    }
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (g_hasPosition) {
        // Only where a display still is: a screen unplugged since must not hide the window.
        SDL_Rect placed{g_positionX, g_positionY, static_cast<int>(size.width),
                        static_cast<int>(size.height)};
        bool shown = false;
        for (int i = 0; i < SDL_GetNumVideoDisplays() && !shown; ++i) {
            SDL_Rect bounds, overlap;
            // The order of the tests matters: overlap is filled in by the intersection and read
            // only once that succeeds. At least 64 units must show both ways: on a usable area
            // 1920 wide starting at 0, a window at x = 1900 overlaps by 20, so that display does
            // not count.
            shown = SDL_GetDisplayUsableBounds(i, &bounds) == 0 &&
                    SDL_IntersectRect(&placed, &bounds, &overlap) && overlap.w >= 64 &&
                    overlap.h >= 64;
        }
        if (shown) {
            x = g_positionX;
            y = g_positionY;
        } else {
            log("view: the window's place %d,%d is off every display; it opens centred",
                g_positionX, g_positionY);
        }
    }
    SDL_Window* window = SDL_CreateWindow(name.c_str(), x, y, static_cast<int>(size.width),
                                          static_cast<int>(size.height),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        log("view: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        log("view: cannot make a renderer: %s", SDL_GetError());
        // No view owns the window yet, so it has to be destroyed here or it would leak.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    RenderView* view = new RenderView();
    view->_window = window;
    view->_renderer = renderer;
    // Needs _renderer already set. It reads the real output size in pixels, which on a high-DPI
    // screen can exceed the window size asked for. The mapping it computes still uses the default
    // visible size, hence the second updateMapping once the sizes below are copied.
    view->refreshFrameSize();
    view->_designSize = view->_frameSize;
    view->_visibleSize = view->_frameSize;
    view->updateMapping();
    view->autorelease();
    return view;
}

RenderView::~RenderView() {
    if (_renderer) {
        // Called while the renderer still exists; destroying the renderer also frees the SDL
        // textures made with it. The window goes last because the renderer draws into it.
        Texture::forgetRenderer(_renderer);
        SDL_DestroyRenderer(_renderer);
    }
    if (_window) SDL_DestroyWindow(_window);
}

Size RenderView::fitWindowSize(const Size& wanted, const Size& usable) {
    if (usable.width < 1 || usable.height < 1) return wanted;
    if (wanted.width <= usable.width && wanted.height <= usable.height) return wanted;
    // The tighter side decides. For 900 x 1600 wanted on 1920 x 1000 usable, the ratios are 2.13
    // and 0.625, so the result is 562 x 1000 (562.5 rounded down).
    double scale = std::min(static_cast<double>(usable.width) / wanted.width,
                            static_cast<double>(usable.height) / wanted.height);
    // Whole pixels, rounded down so the result fits, and never below one pixel a side.
    float w = static_cast<float>(std::max(1.0, std::floor(wanted.width * scale)));
    float h = static_cast<float>(std::max(1.0, std::floor(wanted.height * scale)));
    return Size(std::min(w, usable.width), std::min(h, usable.height));
}

void RenderView::setFrameSize(const Size& size) {
    if (_window || size.width <= 0 || size.height <= 0) return;
    _frameSize = size;
    updateMapping();
}

void RenderView::refreshFrameSize() {
    if (!_renderer) return;
    int w = 0, h = 0;
    // A failed query or an empty output keeps the last good size, so the mapping never takes a
    // zero frame from here.
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
    _frameSize = Size(static_cast<float>(w), static_cast<float>(h));
    updateMapping();
    Node::markVisualChange();
}

ResolutionPolicy RenderView::fitPolicy(const Size& frame, const Size& design) {
    // Compare the ratios by cross-multiplying, so the exact design shape is never "wider".
    double lhs = static_cast<double>(frame.width) * design.height;
    // With a 450 x 800 design, a 900 x 1600 frame gives 720000 on both sides and so fixed width; a
    // 1000 x 1600 frame gives 800000 against 720000 and so fixed height.
    double rhs = static_cast<double>(design.width) * frame.height;
    return lhs > rhs ? ResolutionPolicy::FixedHeight : ResolutionPolicy::FixedWidth;
}

Size RenderView::visibleSizeFor(const Size& frame, const Size& design, ResolutionPolicy policy) {
    if (frame.width <= 0 || frame.height <= 0) return design;
    // One design side is kept and the other follows the frame's shape. For a 450 x 800 design,
    // fixed width on a 900 x 2000 frame shows 450 x 1000. Any other policy takes the last line: a
    // 1200 x 1600 frame shows 600 x 800.
    if (policy == ResolutionPolicy::FixedWidth)
        return Size(design.width, frame.height * design.width / frame.width);
    return Size(frame.width * design.height / frame.height, design.height);
}

void RenderView::setDesignSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    // Must be cleared before updateMapping, which would otherwise choose one of the two stored
    // designs again and overwrite the size set here.
    _shaped = false;
    _landscape = false;
    _designSize = Size(width, height);
    _policy = policy;
    _visibleSize = visibleSizeFor(_frameSize, _designSize, policy);
    updateMapping();
}

void RenderView::setDesignSizes(const Size& portrait, const Size& landscape) {
    if (portrait.width <= 0 || portrait.height <= 0 || landscape.width <= 0 ||
        landscape.height <= 0)
        return;
    // From here on every updateMapping picks the design anew, until setDesignSize turns this off.
    // One bad side in either size rejects both and keeps the former design.
    _shaped = true;
    _portraitDesign = portrait;
    _landscapeDesign = landscape;
    updateMapping();
}

void RenderView::chooseDesign() {
    // A square frame is no portrait: "taller than wide" is the portrait design's shape.
    _landscape = !(_frameSize.height > _frameSize.width);
    _designSize = _landscape ? _landscapeDesign : _portraitDesign;
    _policy = fitPolicy(_frameSize, _designSize);
    _visibleSize = visibleSizeFor(_frameSize, _designSize, _policy);
}

void RenderView::updateMapping() {
    // Has to run first, as it replaces the _visibleSize that the scale is computed from.
    if (_shaped) chooseDesign();
    // The visible area keeps its design size; a resized window shows all of it, centred.
    float sx = _frameSize.width / _visibleSize.width;
    float sy = _frameSize.height / _visibleSize.height;
    // The smaller ratio keeps everything in view. A visible 450 x 800 on a 1000 x 1600 frame has
    // ratios 2.22 and 2, so the scale is 2 and the spare 100 pixels become a 50 pixel bar on each
    // side.
    _scale = std::min(sx, sy);
    _offsetX = (_frameSize.width - _visibleSize.width * _scale) * 0.5f;
    _offsetY = (_frameSize.height - _visibleSize.height * _scale) * 0.5f;
}

void RenderView::getViewport(float& x, float& y, float& w, float& h) const {
    x = _offsetX;
    y = _offsetY;
    w = _visibleSize.width * _scale;
    h = _visibleSize.height * _scale;
}

AffineTransform RenderView::designToPixels() const {
    AffineTransform t;
    t.a = _scale;
    // The negative scale flips y, and ty puts design y = 0 on the viewport's bottom edge. At scale
    // 2 with a visible height of 800 and no offset, y = 0 maps to pixel 1600 and y = 800 to pixel
    // 0.
    t.d = -_scale;
    t.tx = _offsetX;
    t.ty = _offsetY + _visibleSize.height * _scale;
    return t;
}

// Pixels in the bars are not clamped; they give design points outside the visible area.
Vec2 RenderView::pixelsToDesign(const Vec2& pixel) const {
    return designToPixels().inverse().apply(pixel);
}

Vec2 RenderView::windowToPixels(const Vec2& point) const {
    // Without a window there is no point-to-pixel ratio, so the point passes through unchanged.
    // With a 450 wide window and a 900 pixel frame, x = 100 becomes 200.
    if (!_window) return point;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    if (ww <= 0 || wh <= 0) return point;
    return Vec2(point.x * _frameSize.width / static_cast<float>(ww),
                point.y * _frameSize.height / static_cast<float>(wh));
}

}  // namespace engine
