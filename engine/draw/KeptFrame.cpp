// KeptFrame: the frame's target texture and the pixel box of a partial redraw.
#include "engine/draw/KeptFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"

namespace engine {

KeptFrame::KeptFrame(SDL_Renderer* renderer) : _renderer(renderer) {}

KeptFrame::~KeptFrame() {
    if (_targetSet) SDL_SetRenderTarget(_renderer, nullptr);
    if (_texture) SDL_DestroyTexture(_texture);
}

bool KeptFrame::pixelsOf(const std::vector<Rect>& boxes, const AffineTransform& toPixels,
                         const SDL_Rect& limit, SDL_Rect& out) {
    if (boxes.empty()) return false;
    Rect all;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Rect box = toPixels.applyToBox(boxes[i]);
        if (!std::isfinite(box.getMinX()) || !std::isfinite(box.getMinY()) ||
            !std::isfinite(box.getMaxX()) || !std::isfinite(box.getMaxY())) {
            // A box nobody can place (a node scaled beyond reason): all of the limit.
            out = limit;
            return limit.w > 0 && limit.h > 0;
        }
        all = i == 0 ? box : all.unionWith(box);
    }
    const float minX = all.getMinX(), minY = all.getMinY();
    const float maxX = all.getMaxX(), maxY = all.getMaxY();
    // Clamped before the conversion, so a box far off screen stays a sane integer.
    const float lo = -1048576.0f, hi = 1048576.0f;
    SDL_Rect box;
    box.x = static_cast<int>(std::floor(std::clamp(minX, lo, hi))) - 1;
    box.y = static_cast<int>(std::floor(std::clamp(minY, lo, hi))) - 1;
    box.w = static_cast<int>(std::ceil(std::clamp(maxX, lo, hi))) + 1 - box.x;
    box.h = static_cast<int>(std::ceil(std::clamp(maxY, lo, hi))) + 1 - box.y;
    return SDL_IntersectRect(&box, &limit, &out) == SDL_TRUE;
}

namespace {
long long areaOf(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}
SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}
}  // namespace

std::vector<SDL_Rect> KeptFrame::partsOf(const std::vector<Rect>& boxes,
                                         const AffineTransform& toPixels, const SDL_Rect& limit) {
    std::vector<SDL_Rect> parts;
    for (const Rect& box : boxes) {
        SDL_Rect part;
        if (!pixelsOf({box}, toPixels, limit, part)) continue;
        if (part.w == limit.w && part.h == limit.h) return {part};  // all of it anyway
        parts.push_back(part);
    }
    // Two parts become one when they overlap (a pixel must be drawn once: a translucent
    // picture blended twice would darken it) or when one rectangle around both costs little
    // more than the two; then, past kMostParts, the pair whose union wastes least.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < parts.size() && !merged; ++i)
            for (size_t j = i + 1; j < parts.size() && !merged; ++j) {
                const SDL_Rect u = unionOf(parts[i], parts[j]);
                if (SDL_HasIntersection(&parts[i], &parts[j]) ||
                    areaOf(u) * 4 <= (areaOf(parts[i]) + areaOf(parts[j])) * 5) {
                    parts[i] = u;
                    parts.erase(parts.begin() + static_cast<long>(j));
                    merged = true;
                }
            }
        if (!merged && parts.size() > kMostParts) {
            size_t bi = 0, bj = 1;
            long long least = -1;
            for (size_t i = 0; i < parts.size(); ++i)
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    const long long waste =
                        areaOf(unionOf(parts[i], parts[j])) - areaOf(parts[i]) - areaOf(parts[j]);
                    if (least < 0 || waste < least) {
                        least = waste;
                        bi = i;
                        bj = j;
                    }
                }
            parts[bi] = unionOf(parts[bi], parts[bj]);
            parts.erase(parts.begin() + static_cast<long>(bj));
            merged = true;
        }
    }
    return parts;
}

bool KeptFrame::begin() {
    _targetSet = false;
    if (_unavailable) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (_texture && (w != _width || h != _height)) {
        SDL_DestroyTexture(_texture);
        _texture = nullptr;
    }
    if (!_texture) {
        _holdsFrame = false;
        _texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!_texture) {
            log("draw: no texture to keep the frame in (%s); every frame is drawn whole",
                SDL_GetError());
            _unavailable = true;
            return false;
        }
        // Copied pixel for pixel, alpha and all.
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_texture, SDL_ScaleModeNearest);
        _width = w;
        _height = h;
    }
    if (SDL_SetRenderTarget(_renderer, _texture) != 0) {
        log("draw: cannot draw into the kept frame (%s); every frame is drawn whole",
            SDL_GetError());
        SDL_DestroyTexture(_texture);
        _texture = nullptr;
        _unavailable = true;
        return false;
    }
    _targetSet = true;
    bool holds = _holdsFrame;
    // Whatever is drawn now, whole or in part, leaves the picture a whole frame.
    _holdsFrame = true;
    return holds;
}

void KeptFrame::end(bool show) {
    if (!_targetSet) return;
    _targetSet = false;
    SDL_SetRenderTarget(_renderer, nullptr);
    if (!show) return;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
}

void KeptFrame::drop() {
    if (_targetSet) SDL_SetRenderTarget(_renderer, nullptr);
    _targetSet = false;
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _holdsFrame = false;
}

}  // namespace engine
