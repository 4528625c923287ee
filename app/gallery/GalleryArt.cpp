// Gallery art: anti-aliased shapes painted pixel by pixel.
#include "app/gallery/GalleryArt.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Value.h"

using namespace engine;

namespace {

// Coverage (0 to 1) of the pixel centred at (x, y) by a shape given as a signed distance.
using Shape = std::function<float(float x, float y)>;

// Draws the gallery's pictures from distance functions and registers them as textures and sprite
// frames. For each pixel of a w by h rectangle at (ox, oy), the shape gets the pixel's centre in
// coordinates local to that rectangle, and the distance becomes alpha: -0.5 or less is opaque, 0
// gives 127, and 0.5 or more leaves the pixel as it was. The rectangle must lie inside the
// surface, which must have four bytes per pixel. GalleryArt::load paints onto cleared surfaces,
// then turns each into a texture.
void paint(SDL_Surface* s, int ox, int oy, int w, int h, const Shape& distance, Uint8 r, Uint8 g,
           Uint8 b) {
    Uint32* pixels = static_cast<Uint32*>(s->pixels);
    int pitch = s->pitch / 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = distance(x + 0.5f, y + 0.5f);
            float a = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (a <= 0) continue;
            pixels[(oy + y) * pitch + ox + x] =
                SDL_MapRGBA(s->format, r, g, b, static_cast<Uint8>(a * 255));
        }
}

}  // namespace

bool GalleryArt::load() {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    // The atlas and the ball have separate checks, so a call that finds one of them registered
    // still makes the other.
    if (!frames.hasFrameFile("gallery/gallery.plist")) {
        SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_RGBA32);
        if (!atlas) return false;
        SDL_FillRect(atlas, nullptr, 0);
        // A four-pointed star, 60 x 60.
        paint(
            atlas, 2, 2, 60, 60,
            [](float x, float y) {
                // Along an axis the smaller offset is 0 and the edge lies where 0.7 * 30 = 21, so
                // the tips touch the 60-pixel box. On a diagonal both offsets are equal and 2.7 *
                // t = 21 gives about 7.8, which pulls the sides in between the points.
                float dx = std::fabs(x - 30), dy = std::fabs(y - 30);
                return (dx + dy) * 0.7f + std::min(dx, dy) * 1.3f - 21;
            },
            250, 210, 60);
        // A ring, trimmed: 50 x 50 pixels of a 60 x 60 picture, 5 from its top-left.
        paint(
            atlas, 66, 2, 50, 50,
            [](float x, float y) {
                // The outer absolute value makes a band 5 wide on either side of radius 19, so the
                // ring runs from radius 14 to 24 and fits the 50-pixel box.
                float d = std::hypot(x - 25, y - 25);
                return std::fabs(d - 19) - 5;
            },
            80, 200, 230);
        Texture* texture = Texture::fromSurface(atlas);
        if (!texture) return false;
        TextureCache::instance().addTexture(texture, "gallery/gallery.png");
        ValueMap entries;
        entries["gallery_star.png"] = SpriteFrameCache::frameEntry(2, 2, 60, 60);
        entries["gallery_ring.png"] = SpriteFrameCache::frameEntry(66, 2, 50, 50, 5, 5, 60, 60);
        ValueMap list = SpriteFrameCache::atlasDictionary("gallery.png", 128, 64, entries);
        if (!frames.addFramesFromMap(list, texture, "gallery/gallery.plist")) return false;
    }
    if (!TextureCache::instance().getTextureNamed("gallery/ball.png")) {
        SDL_Surface* ball = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        if (!ball) return false;
        SDL_FillRect(ball, nullptr, 0);
        paint(
            ball, 0, 0, 64, 64, [](float x, float y) { return std::hypot(x - 32, y - 32) - 30; },
            230, 90, 80);
        // A highlight, so that rotation and flips show.
        paint(
            ball, 0, 0, 64, 64, [](float x, float y) { return std::hypot(x - 22, y - 20) - 8; },
            255, 220, 210);
        Texture* texture = Texture::fromSurface(ball);
        if (!texture) return false;
        TextureCache::instance().addTexture(texture, "gallery/ball.png");
    }
    return true;
}
