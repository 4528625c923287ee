// The window's picture kept in a texture between frames: the frame is drawn into it and
// copied to the window, so a frame in which only a few boxes changed (the game's clock
// ticking) draws just those boxes over the picture it already holds.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Rect.h"

namespace engine {

class KeptFrame {
  public:
    explicit KeptFrame(SDL_Renderer* renderer);
    ~KeptFrame();
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;

    // The pixels that boxes (world units, mapped by toPixels) cover, rounded out to whole
    // pixels with one to spare on every side (a smoothed edge reaches into its neighbour),
    // cut to limit. False when nothing of them lies inside limit.
    static bool pixelsOf(const std::vector<Rect>& boxes, const AffineTransform& toPixels,
                         const SDL_Rect& limit, SDL_Rect& out);
    // The same pixels as a few rectangles that share none: boxes far apart (a stone on the
    // board, the buttons greyed out below it) stay apart, so the frame redraws what changed
    // rather than everything between. At most kMostParts; empty when nothing lies inside.
    static constexpr size_t kMostParts = 4;
    static std::vector<SDL_Rect> partsOf(const std::vector<Rect>& boxes,
                                         const AffineTransform& toPixels, const SDL_Rect& limit);

    // Makes the kept picture the renderer's target for this frame, (re)made at the output's
    // size. True when it still holds the last frame, so that a part may be drawn over it;
    // false when the whole frame must be drawn: a new picture (the first frame, a new size),
    // a lost one, or none to be had (then drawing goes straight to the window).
    bool begin();
    // Back to the window, with the picture copied to it when show (the caller presents).
    void end(bool show = true);
    // The picture's content is gone (the renderer's targets were reset): the next frame is
    // drawn whole.
    void forget() { _holdsFrame = false; }
    // The renderer lost its textures: the texture goes too, and is made again.
    void drop();
    SDL_Texture* texture() const { return _texture; }

  private:
    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    int _width = 0;
    int _height = 0;
    bool _holdsFrame = false;
    bool _targetSet = false;
    // The renderer cannot draw into textures: every frame goes straight to the window.
    bool _unavailable = false;
};

}  // namespace engine
