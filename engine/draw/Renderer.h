// Draws quads through SDL_RenderGeometry, batching runs that share a texture.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/ColorRGB.h"
#include "engine/core/ColorRGBA.h"
#include "engine/core/Rect.h"

namespace engine {

class Texture;

class Renderer {
  public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return _renderer; }

    // Clears the whole target, then limits drawing to clip (in pixels).
    void begin(const ColorRGBA& clear, const SDL_Rect& clip);
    // Clears only the parts (in pixels, sharing no pixel) and limits drawing to them: the
    // rest of the target keeps the picture it holds. With several parts, drawn in one pass
    // over the scene, each part gets its own batch of the quads that reach it, sent with its
    // own clip.
    void beginParts(const ColorRGBA& clear, const std::vector<SDL_Rect>& parts);
    // Draws over what the target holds, limited to clip (in pixels): nothing is cleared.
    void beginOver(const SDL_Rect& clip);
    // One quad: rect in the node's coordinates, mapped to pixels by nodeToView; the texture
    // coordinates of its top-left and bottom-right corners; null texture fills with colour.
    void drawQuad(Texture* texture, const AffineTransform& nodeToView, const Rect& rect, float u0,
                  float vTop, float u1, float vBottom, const ColorRGB& color, uint8_t opacity);
    // Limits drawing to clip (pixels) within the current limit, until the matching pop.
    void pushClipRect(const SDL_Rect& clip);
    void popClipRect();
    // Sends what is batched.
    void flush();
    void end();

    // A node (and its subtree) that visits pass over without drawing it, or null.
    void setSkipped(const void* node) { _skipped = node; }
    bool skips(const void* node) const { return node == _skipped; }

    int drawCalls() const { return _drawCalls; }
    int quads() const { return _quads; }

  private:
    // One draw of each kind, so that a GL that compiles its drawing code on first use does
    // it before the first frame.
    void warmUp();

    SDL_Renderer* _renderer;
    SDL_Texture* _batchTexture = nullptr;
    bool _batchOpen = false;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<SDL_Rect> _clips;
    // Set by beginParts with more than one part: the parts and their batches (the batch above
    // stays empty then).
    struct PartBatch {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<SDL_Rect> _parts;
    std::vector<PartBatch> _partBatches;
    // SDL's software rasteriser leaves hairline gaps between quads that share an edge at a
    // fractional pixel (nine-slice pieces at a 0.6 scale, for example); snapping every corner
    // to the pixel grid makes shared edges land on the same pixel. GPU renderers are exact.
    bool _snapToPixels = false;
    int _drawCalls = 0;
    int _quads = 0;
    const void* _skipped = nullptr;
};

}  // namespace engine
