// Director: the frame, scene switching, window drawing and software-rendered shots.
#include "engine/scene/Director.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/actions/ActionManager.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/draw/KeptFrame.h"
#include "engine/draw/Label.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Texture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/StopSignal.h"

namespace engine {

namespace {
Director* g_director = nullptr;
}  // namespace

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

bool Director::hasInstance() {
    return g_director != nullptr;
}

void Director::destroy() {
    if (!g_director) return;
    Director* director = g_director;
    director->endCurrentScene();
    AutoreleasePool::instance().drain();
    g_director = nullptr;
    delete director;
    AutoreleasePool::instance().drain();
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _dispatcher(std::make_unique<EventDispatcher>()) {}

Director::~Director() {
    // Nodes freed from here on must still find the managers: keep g_director set meanwhile.
    g_director = this;
    _next.reset();
    _running.reset();
    // A node added on top waits for the next frame's drawing in the changes: let it go.
    Node::takeVisualChanges();
    AutoreleasePool::instance().drain();
    _dispatcher->removeAllListeners();
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _keptFrame.reset();
    _windowRenderer.reset();
    _shotRenderer.reset();
    if (_shotSdlRenderer) SDL_DestroyRenderer(_shotSdlRenderer);
    if (_shotSurface) SDL_FreeSurface(_shotSurface);
    _view.reset();
    g_director = nullptr;
}

void Director::endCurrentScene() {
    if (_running) {
        Scene* old = _running.get();
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    _running.reset();
    _next.reset();
}

void Director::setRenderView(RenderView* view) {
    if (view == _view.get()) return;
    // The kept picture belongs to the old view's renderer: it goes first.
    _keptFrame.reset();
    _windowRenderer.reset();
    _view = view;
    if (view && view->getSdlRenderer()) {
        _windowRenderer = std::make_unique<Renderer>(view->getSdlRenderer());
#ifndef TESSEL_WEB
        // The browser draws every changed frame whole: its canvas is composited afresh
        // each time it is drawn, and a kept picture costs a copy of the whole canvas there.
        _keptFrame = std::make_unique<KeptFrame>(view->getSdlRenderer());
#endif
    }
    Node::markVisualChange();
}

void Director::setFrameInterval(double seconds) {
    if (seconds > 0) _interval = seconds;
}

Size Director::getVisibleSize() const {
    return _view ? _view->getVisibleSize() : RenderView::getDefaultWindowSize();
}

Vec2 Director::getVisibleOrigin() const {
    return _view ? _view->getVisibleOrigin() : Vec2();
}

void Director::setDesignResolution(const Size& portrait, const Size& landscape) {
    if (_view) _view->setDesignSizes(portrait, landscape);
}

bool Director::isLandscape() const {
    return _view && _view->isLandscape();
}

Size Director::getPortraitDesignSize() const {
    return _view ? _view->getPortraitDesignSize() : getVisibleSize();
}

namespace {
void tellResized(Node* node, const Size& visible) {
    node->onViewResized(visible);
    // A copy: a screen may add or drop nodes while it lays itself out again.
    std::vector<RefPtr<Node>> children(node->getChildren().begin(), node->getChildren().end());
    for (const RefPtr<Node>& child : children) tellResized(child.get(), visible);
}
}  // namespace

void Director::updateLayout() {
    if (!_view || !_running) return;
    Size visible = _view->getVisibleSize();
    if (visible == _laidOutSize) return;
    _laidOutSize = visible;
    tellResized(_running.get(), visible);
    Node::markVisualChange();
}

void Director::runScene(Scene* scene) {
    if (!scene) return;
    if (_running) {
        replaceScene(scene);
        return;
    }
    _next = scene;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    _next = scene;
}

void Director::stopLoop() {
    _looping = false;
}

void Director::startLoop() {
    _looping = true;
    Node::markVisualChange();
}

void Director::applyPendingScene() {
    if (!_next) return;
    RefPtr<Scene> next = _next;
    _next.reset();
    if (next == _running.get()) return;
    // A touch held on the old screen must not end on the new one.
    _dispatcher->cancelAllTouches();
    RefPtr<Scene> old = _running;
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    _running.reset();
    old.reset();  // the old scene dies here unless someone else keeps it
    _running = next;
    // Built for the size it is shown at.
    if (_view) _laidOutSize = _view->getVisibleSize();
    _running->onEnter();
    Node::markVisualChange();
}

void Director::mainLoop(float dt) {
    if (_looping) {
        ++_frames;
        if (Clock::isVirtual()) Clock::advance(dt);
        updateLayout();
        _scheduler->update(dt);
        _actionManager->update(dt);
        applyPendingScene();
        // A stop signal during the update skips the drawing, which can be the slow part.
        // Headless runs take the change too, so that they count the frames a window would
        // have redrawn: a screen at rest must not ask for any.
        if (!stopSignal()) {
            Node::VisualChanges changes = Node::takeVisualChanges();
            if (changes.any()) {
                ++_redrawFrames;
                bool partial = _windowRenderer ? drawToWindow(changes) : !changes.whole;
                if (!partial) ++_fullRedrawFrames;
            }
        }
    }
    AutoreleasePool::instance().drain();
}

SDL_Rect Director::viewportPixels() const {
    float x = 0, y = 0, w = 0, h = 0;
    if (_view) _view->getViewport(x, y, w, h);
    return SDL_Rect{static_cast<int>(x + 0.5f), static_cast<int>(y + 0.5f),
                    static_cast<int>(w + 0.5f), static_cast<int>(h + 0.5f)};
}

void Director::drawScene(Renderer& renderer, const std::vector<SDL_Rect>& parts) {
    if (!parts.empty()) {
        renderer.beginParts(_clearColor, parts);
    } else {
        renderer.begin(_clearColor, viewportPixels());
    }
    if (_running && _view)
        _running->visit(renderer, _view->designToPixels(), 255, ColorRGB::white());
    renderer.end();
}

void Director::prepareTexture(Texture* texture) {
    if (texture && _windowRenderer) texture->textureFor(_windowRenderer->sdl());
}

bool Director::drawOnTop(Renderer& renderer, Node* onTop, const std::vector<Rect>& boxes) {
    // Still over everything else on the running scene, and shown.
    if (!_running || onTop->getParent() != _running.get() || !_running->isVisible() ||
        !onTop->isVisible())
        return false;
    const std::vector<Node*>& children = _running->getSortedChildren();
    if (children.empty() || children.back() != onTop) return false;
    // What changed under it first, without it; then it goes over the whole picture once. Its
    // nodes are visited once in the frame, as in a whole one (a text's sharper picture is
    // made on the second frame that shows it at a size, not on a second draw of one frame).
    SDL_Rect part;
    if (KeptFrame::pixelsOf(boxes, _view->designToPixels(), viewportPixels(), part)) {
        renderer.setSkipped(onTop);
        drawScene(renderer, {part});
        renderer.setSkipped(nullptr);
    }
    // As the scene's own visit hands it down.
    const uint8_t opacity = _running->sharesOpacity() ? _running->getOpacity() : 255;
    const ColorRGB color = _running->sharesColor() ? _running->getColor() : ColorRGB::white();
    renderer.beginOver(viewportPixels());
    onTop->visit(renderer, _view->designToPixels() * _running->localToParent(), opacity, color);
    renderer.end();
    return true;
}

bool Director::drawChanges(Renderer& renderer, KeptFrame* kept, const Node::VisualChanges& changes,
                           bool& shown) {
    shown = true;
    // A whole frame right after another whole one goes straight to the output: what an
    // animation redraws whole every frame is not worth keeping and copying each time. The
    // picture is then out of date, and the next frame that could be drawn in part (the
    // clock's tick after the animation) is drawn whole into it once.
    if (kept && changes.whole && _lastDrawnWhole) {
        kept->forget();
        drawScene(renderer);
        return false;
    }
    // Only over a picture that holds the last frame may a part be drawn; anything else
    // (a new size, a lost picture, no boxes known) draws the whole frame.
    bool holds = kept && kept->begin();
    if (holds && !changes.whole && _view && changes.onTop) {
        if (drawOnTop(renderer, changes.onTop.get(), changes.boxes)) {
            kept->end();
            _lastDrawnWhole = false;
            return true;
        }
    } else if (holds && !changes.whole && _view) {
        const std::vector<SDL_Rect> parts =
            KeptFrame::partsOf(changes.boxes, _view->designToPixels(), viewportPixels());
        if (parts.empty()) {
            // Nothing of it inside the visible area: the output shows what it showed.
            kept->end(false);
            shown = false;
            return true;
        }
        drawScene(renderer, parts);
        kept->end();
        _lastDrawnWhole = false;
        return true;
    }
    drawScene(renderer);
    if (kept) kept->end();
    _lastDrawnWhole = true;
    return false;
}

bool Director::drawToWindow(const Node::VisualChanges& changes) {
    bool shown = false;
    bool partial = drawChanges(*_windowRenderer, _keptFrame.get(), changes, shown);
    if (shown) {
        SDL_RenderPresent(_windowRenderer->sdl());
        ++_drawnFrames;
    }
    return partial;
}

void Director::windowPictureLost(bool texturesToo) {
    if (_keptFrame) {
        if (texturesToo) {
            _keptFrame->drop();
        } else {
            _keptFrame->forget();
        }
    }
    Node::markVisualChange();
}

SDL_Surface* Director::renderToSurface() {
    if (!_view) return nullptr;
    float fw = _view->getFrameSize().width, fh = _view->getFrameSize().height;
    // No bigger than a display shows: past that a shot is refused, not allocated.
    if (!(fw >= 1 && fh >= 1 && fw <= kMaxShotSide && fh <= kMaxShotSide)) {
        log("shot: a %.0f x %.0f frame is larger than %d pixels a side", static_cast<double>(fw),
            static_cast<double>(fh), kMaxShotSide);
        return nullptr;
    }
    int w = static_cast<int>(fw);
    int h = static_cast<int>(fh);
    if (!_shotSurface || _shotSurface->w != w || _shotSurface->h != h) {
        _shotRenderer.reset();
        if (_shotSdlRenderer) SDL_DestroyRenderer(_shotSdlRenderer);
        if (_shotSurface) SDL_FreeSurface(_shotSurface);
        _shotSdlRenderer = nullptr;
        _shotSurface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!_shotSurface) {
            log("shot: cannot make a %dx%d surface: %s", w, h, SDL_GetError());
            return nullptr;
        }
        _shotSdlRenderer = SDL_CreateSoftwareRenderer(_shotSurface);
        if (!_shotSdlRenderer) {
            log("shot: no software renderer: %s", SDL_GetError());
            SDL_FreeSurface(_shotSurface);
            _shotSurface = nullptr;
            return nullptr;
        }
        _shotRenderer = std::make_unique<Renderer>(_shotSdlRenderer);
    }
    Label::takeSharperPending();
    drawScene(*_shotRenderer);
    // Text first seen at this size is rasterised for it on a second look: a shot shows the
    // text as a settled window does.
    if (Label::takeSharperPending()) drawScene(*_shotRenderer);
    SDL_RenderFlush(_shotSdlRenderer);
    return SDL_DuplicateSurface(_shotSurface);
}

namespace {

// An SDL stream that collects what is written into a string, so the PNG is whole in memory
// before any of it reaches the disk.
SDL_RWops* openStringStream(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Only "where am I" is needed: the encoder writes straight through.
        auto* text = static_cast<std::string*>(self->hidden.unknown.data1);
        if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END))
            return static_cast<Sint64>(text->size());
        return SDL_SetError("a PNG in memory is written straight through");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* text = static_cast<std::string*>(self->hidden.unknown.data1);
        text->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

bool Director::encodeScreenshot(std::string& png) {
    png.clear();
    SDL_Surface* surface = renderToSurface();
    if (!surface) return false;
    SDL_RWops* stream = openStringStream(png);
    bool ok = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
    if (!ok) log("shot: cannot encode the picture: %s", IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

bool Director::saveScreenshot(const std::string& path) {
    std::string png;
    if (!encodeScreenshot(png)) return false;
    // A half-written picture must never sit under the real name: write beside it, rename.
    return FileUtils::instance().writeFileAtomically(path, png, false);
}

}  // namespace engine
