// Renderer: every quad carries its full transform in its four vertices.
#include "engine/draw/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/draw/Texture.h"

namespace engine {

Renderer::Renderer(SDL_Renderer* renderer) : _renderer(renderer) {
    _vertices.reserve(4 * 512);
    _indices.reserve(6 * 512);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
        std::strcmp(info.name, "software") == 0)
        _snapToPixels = true;
    if (!_snapToPixels) warmUp();
}

void Renderer::warmUp() {
    // A software GL (llvmpipe, under Xvfb or without a GPU) makes the machine code of each
    // kind of draw the first time it is asked for one: 20 to 60 ms each on this thread,
    // unless its disk cache already holds it. The kinds differ by whether each side of the
    // texture is a power of two, and an untextured quad differs again by the texture drawn
    // before it. A result panel bringing the first dimming of a run in the middle of a game
    // paid for one in the frame that shows it. So every kind goes through once now, one
    // transparent pixel each (an untextured one after each texture, as the dimming follows
    // pictures), blended as frames draw them; the first frame clears them away.
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_RenderSetClipRect(_renderer, &pixel);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    const SDL_Color clear{0, 0, 0, 0};
    const SDL_Vertex corners[3] = {{SDL_FPoint{0, 0}, clear, SDL_FPoint{0, 0}},
                                   {SDL_FPoint{1, 0}, clear, SDL_FPoint{1, 0}},
                                   {SDL_FPoint{0, 1}, clear, SDL_FPoint{0, 1}}};
    std::vector<SDL_Texture*> textures;
    for (int w : {1, 3}) {
        for (int h : {1, 3}) {
            SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                                     SDL_TEXTUREACCESS_STATIC, w, h);
            if (!texture) continue;
            textures.push_back(texture);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            SDL_RenderGeometry(_renderer, texture, corners, 3, nullptr, 0);
            SDL_RenderGeometry(_renderer, nullptr, corners, 3, nullptr, 0);
        }
    }
    SDL_RenderFlush(_renderer);
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_RenderSetClipRect(_renderer, nullptr);
}

Renderer::~Renderer() {
    Texture::forgetRenderer(_renderer);
}

void Renderer::begin(const ColorRGBA& clear, const SDL_Rect& clip) {
    _parts.clear();
    _drawCalls = 0;
    _quads = 0;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
    _clips.assign(1, clip);
    SDL_RenderSetClipRect(_renderer, &clip);
    // Untextured quads (colour layers) blend by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::beginParts(const ColorRGBA& clear, const std::vector<SDL_Rect>& parts) {
    SDL_Rect all = parts.empty() ? SDL_Rect{0, 0, 0, 0} : parts[0];
    for (const SDL_Rect& part : parts) SDL_UnionRect(&all, &part, &all);
    _drawCalls = 0;
    _quads = 0;
    _clips.assign(1, all);
    SDL_RenderSetClipRect(_renderer, &all);
    // A clear ignores the clip rectangle: fill each part instead, replacing what is there
    // exactly as a clear would; what lies between parts keeps its pixels.
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& part : parts) SDL_RenderFillRect(_renderer, &part);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // One part is the clip itself: its quads go to the one batch.
    _parts.clear();
    if (parts.size() > 1) {
        _parts = parts;
        // Flushed batches are empty: resizing keeps their room from frame to frame.
        _partBatches.resize(parts.size());
    }
}

void Renderer::beginOver(const SDL_Rect& clip) {
    _parts.clear();
    _drawCalls = 0;
    _quads = 0;
    _clips.assign(1, clip);
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::drawQuad(Texture* texture, const AffineTransform& m, const Rect& rect, float u0,
                        float vTop, float u1, float vBottom, const ColorRGB& color,
                        uint8_t opacity) {
    // Uploaded on its first draw whether it lands inside the clip or not, so that a picture
    // costs the frame that first draws it, as it always has.
    SDL_Texture* sdlTexture = texture ? texture->textureFor(_renderer) : nullptr;
    if (texture && !sdlTexture) return;
    float x0 = rect.getMinX(), x1 = rect.getMaxX(), y0 = rect.getMinY(), y1 = rect.getMaxY();
    Vec2 p[4] = {m.apply(Vec2(x0, y1)), m.apply(Vec2(x1, y1)), m.apply(Vec2(x1, y0)),
                 m.apply(Vec2(x0, y0))};
    if (_snapToPixels) {
        for (Vec2& q : p) {
            q.x = std::round(q.x);
            q.y = std::round(q.y);
        }
    }
    // A quad wholly outside the clip puts no pixel anywhere: left out, a frame that redraws
    // only the game's clock sends the clock's quads alone (a pixel of slack on every side).
    const float minX = std::min(std::min(p[0].x, p[1].x), std::min(p[2].x, p[3].x));
    const float maxX = std::max(std::max(p[0].x, p[1].x), std::max(p[2].x, p[3].x));
    const float minY = std::min(std::min(p[0].y, p[1].y), std::min(p[2].y, p[3].y));
    const float maxY = std::max(std::max(p[0].y, p[1].y), std::max(p[2].y, p[3].y));
    auto outside = [&](const SDL_Rect& r) {
        return maxX < static_cast<float>(r.x) - 1 || minX > static_cast<float>(r.x + r.w) + 1 ||
               maxY < static_cast<float>(r.y) - 1 || minY > static_cast<float>(r.y + r.h) + 1;
    };
    if (!_clips.empty() && outside(_clips.back())) return;
    if (_batchOpen && sdlTexture != _batchTexture) flush();
    _batchOpen = true;
    _batchTexture = sdlTexture;
    SDL_Color c{color.r, color.g, color.b, opacity};
    const float uv[4][2] = {{u0, vTop}, {u1, vTop}, {u1, vBottom}, {u0, vBottom}};
    auto append = [&](std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
        int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i)
            vertices.push_back(
                SDL_Vertex{SDL_FPoint{p[i].x, p[i].y}, c, SDL_FPoint{uv[i][0], uv[i][1]}});
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int i : order) indices.push_back(base + i);
    };
    if (_parts.empty()) {
        append(_vertices, _indices);
    } else {
        // Into the batch of every part it reaches.
        for (size_t k = 0; k < _parts.size(); ++k)
            if (!outside(_parts[k])) append(_partBatches[k].vertices, _partBatches[k].indices);
    }
    ++_quads;
}

void Renderer::pushClipRect(const SDL_Rect& clip) {
    flush();
    SDL_Rect limited = clip;
    if (!_clips.empty() && !SDL_IntersectRect(&_clips.back(), &clip, &limited))
        limited = SDL_Rect{0, 0, 0, 0};
    _clips.push_back(limited);
    // A zero-sized rectangle clips everything away (null would mean no clipping at all).
    SDL_RenderSetClipRect(_renderer, &limited);
}

void Renderer::popClipRect() {
    if (_clips.size() <= 1) return;
    flush();
    _clips.pop_back();
    SDL_RenderSetClipRect(_renderer, &_clips.back());
}

void Renderer::flush() {
    if (!_parts.empty()) {
        // Each part's quads under its own clip, within whatever clip is pushed now.
        for (size_t k = 0; k < _parts.size(); ++k) {
            PartBatch& batch = _partBatches[k];
            if (batch.vertices.empty()) continue;
            SDL_Rect clip;
            if (!SDL_IntersectRect(&_parts[k], &_clips.back(), &clip)) clip = SDL_Rect{0, 0, 0, 0};
            SDL_RenderSetClipRect(_renderer, &clip);
            SDL_RenderGeometry(_renderer, _batchTexture, batch.vertices.data(),
                               static_cast<int>(batch.vertices.size()), batch.indices.data(),
                               static_cast<int>(batch.indices.size()));
            ++_drawCalls;
            batch.vertices.clear();
            batch.indices.clear();
        }
        SDL_RenderSetClipRect(_renderer, &_clips.back());
    }
    if (!_vertices.empty()) {
        SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(),
                           static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));
        ++_drawCalls;
    }
    _vertices.clear();
    _indices.clear();
    _batchOpen = false;
    _batchTexture = nullptr;
}

void Renderer::end() {
    flush();
    _parts.clear();
}

}  // namespace engine
