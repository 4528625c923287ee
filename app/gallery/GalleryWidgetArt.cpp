// Gallery widget art: shapes painted from signed distances, glyphs from the text renderer.
#include "app/gallery/GalleryWidgetArt.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/draw/Label.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Value.h"
#include "engine/text/TextRenderer.h"

using namespace engine;

namespace {

// Draws the gallery's widget pictures in memory and registers them under file-like names, so pages
// can use them as if loaded from disk. load() paints shapes into one atlas surface, notes each
// frame's rectangle, and files texture and frames in their caches. Shapes are functions giving the
// distance to an edge, negative inside, which paint() turns into smooth coverage. clockDigits()
// returns the name of a digit strip, drawing one from rendered glyphs only when needed. Both
// methods reuse what an earlier call has cached.
constexpr float kPi = 3.14159265358979f;
const char* const kAtlas = "gallery/widgets.plist";
const char* const kStandInDigits = "gallery/clock_digits.png";

using Shape = std::function<float(float x, float y)>;

struct Paint {
    Uint8 r, g, b;
};

// Blends the shape over what is there (straight alpha).
void paint(SDL_Surface* s, int ox, int oy, int w, int h, const Shape& distance, Paint c) {
    // Pixels are handled as 32-bit units, so the pitch in bytes is divided by 4. The surface must
    // have that depth, and the box at ox, oy must lie wholly inside it, as nothing is clipped.
    Uint32* pixels = static_cast<Uint32*>(s->pixels);
    int pitch = s->pitch / 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples the pixel's centre. A distance of -0.5 or less covers it fully, 0 gives half
            // and 0.5 or more none, which smooths the edge over one pixel.
            float a = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            if (a <= 0) continue;
            Uint32& px = pixels[(oy + y) * pitch + ox + x];
            Uint8 r0, g0, b0, a0;
            SDL_GetRGBA(px, s->format, &r0, &g0, &b0, &a0);
            // The share of the old colour that still shows. Over an empty pixel it is 0, so the
            // new colour is kept unmixed; with a = 0.5 over an opaque one, both count half and the
            // result stays opaque. out cannot be 0, since uncovered pixels were skipped above.
            float below = a0 / 255.0f * (1 - a);
            float out = a + below;
            auto mix = [&](Uint8 top, Uint8 under) {
                return static_cast<Uint8>(std::lround((top * a + under * below) / out));
            };
            px = SDL_MapRGBA(s->format, mix(c.r, r0), mix(c.g, g0), mix(c.b, b0),
                             static_cast<Uint8>(std::lround(out * 255)));
        }
}

// Signed distance to a rounded rectangle of w x h with corner radius r, inset by `inset`.
Shape roundedRect(float w, float h, float r, float inset = 0) {
    return [=](float x, float y) {
        // The inset shrinks the sides and the radius together, so the inner outline runs parallel
        // to the outer. For 160 x 64, radius 18 and inset 4 this gives 76, 28 and 14.
        float hw = w / 2 - inset, hh = h / 2 - inset, rr = std::max(0.0f, r - inset);
        float qx = std::fabs(x - w / 2) - (hw - rr), qy = std::fabs(y - h / 2) - (hh - rr);
        // Only points past the straight parts in both directions measure to a corner's arc;
        // elsewhere one term is 0. At the centre of the inset button above, the result is min(-14,
        // 0) - 14 = -28, the distance to its nearest edge.
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - rr;
    };
}

Shape circle(float cx, float cy, float radius) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

void button(SDL_Surface* s, int ox, int oy, Paint edge, Paint face) {
    // The full shape goes first in the edge colour, then the face inset by 4 over it, which leaves
    // a rim 4 pixels wide.
    paint(s, ox, oy, 160, 64, roundedRect(160, 64, 18), edge);
    paint(s, ox, oy, 160, 64, roundedRect(160, 64, 18, 4), face);
}

}  // namespace

bool GalleryWidgetArt::load() {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    // The frames are filed under this name at the end, so a second call returns here without
    // painting again.
    if (frames.hasFrameFile(kAtlas)) return true;
    SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, 512, 128, 32, SDL_PIXELFORMAT_RGBA32);
    if (!atlas) return false;
    // Starts fully transparent; whatever the shapes leave uncovered stays see-through.
    SDL_FillRect(atlas, nullptr, 0);
    ValueMap entries;

    button(atlas, 0, 0, Paint{200, 230, 255}, Paint{60, 130, 220});
    button(atlas, 160, 0, Paint{255, 240, 150}, Paint{35, 85, 170});
    button(atlas, 320, 0, Paint{170, 170, 170}, Paint{110, 110, 115});
    entries["gw_button.png"] = SpriteFrameCache::frameEntry(0, 0, 160, 64);
    entries["gw_button_down.png"] = SpriteFrameCache::frameEntry(160, 0, 160, 64);
    entries["gw_button_off.png"] = SpriteFrameCache::frameEntry(320, 0, 160, 64);

    // A panel with a light rim and studs in the corners, so stretching shows: the studs
    // must stay round at any size.
    paint(atlas, 0, 64, 48, 48, roundedRect(48, 48, 14), Paint{250, 220, 150});
    paint(atlas, 0, 64, 48, 48, roundedRect(48, 48, 14, 4), Paint{95, 62, 40});
    for (float cx : {10.0f, 38.0f})
        for (float cy : {10.0f, 38.0f})
            paint(atlas, 0, 64, 48, 48, circle(cx, cy, 3), Paint{250, 220, 150});
    entries["gw_panel.png"] = SpriteFrameCache::frameEntry(0, 64, 48, 48);

    paint(atlas, 48, 64, 40, 40, circle(20, 20, 18), Paint{240, 240, 240});
    paint(atlas, 48, 64, 40, 40, circle(20, 20, 14), Paint{70, 80, 100});
    entries["gw_radio_bg.png"] = SpriteFrameCache::frameEntry(48, 64, 40, 40);
    paint(atlas, 88, 64, 40, 40, circle(20, 20, 9), Paint{110, 230, 120});
    entries["gw_radio_on.png"] = SpriteFrameCache::frameEntry(88, 64, 40, 40);

    // Spinner: eight dots, the bright one a step further round in each frame.
    for (int f = 0; f < 8; ++f) {
        // The spinner cells start right of the radio circles. The last begins at 128 + 40 x 7 =
        // 408 and ends at 448, inside the 512 wide atlas.
        int ox = 128 + 40 * f;
        for (int d = 0; d < 8; ++d) {
            // Dot 0 sits at the top and the dots run clockwise, because rows count downwards: dot
            // 2 has sine 1 and lies to the right.
            float angle = d * kPi / 4;
            // Steps since this dot was the bright one; adding 8 keeps the remainder from going
            // negative. In frame 2, dot 2 has age 0, dot 1 age 1 and dot 3 age 7, which is the
            // darkest at 255 - 7 x 26 = 73.
            int age = (f - d + 8) % 8;
            auto level = static_cast<Uint8>(255 - age * 26);
            paint(atlas, ox, 64, 40, 40,
                  circle(20 + 14 * std::sin(angle), 20 - 14 * std::cos(angle),
                         age == 0 ? 4.5f : 3.5f),
                  Paint{level, level, static_cast<Uint8>(std::min(255, level + 40))});
        }
        entries["gw_spin_" + std::to_string(f) + ".png"] =
            SpriteFrameCache::frameEntry(ox, 64, 40, 40);
    }

    Texture* texture = Texture::fromSurface(atlas);
    if (!texture) return false;
    TextureCache::instance().addTexture(texture, "gallery/widgets.png");
    // The sizes repeat those of the surface above and must change with it.
    ValueMap list = SpriteFrameCache::atlasDictionary("widgets.png", 512, 128, entries);
    return frames.addFramesFromMap(list, texture, kAtlas);
}

std::string GalleryWidgetArt::clockDigits() {
    const char* real = "nums/green_time_num.png";
    if (!FileUtils::instance().fullPath(real).empty()) return real;
    // A strip drawn by an earlier call is found by its name, so it is made once while the cache
    // keeps it.
    if (TextureCache::instance().getTextureNamed(kStandInDigits)) return kStandInDigits;
    // Eleven 30 x 44 cells, each glyph centred in its cell, green like the game's clock.
    const int cellW = 30, cellH = 44;
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, 11 * cellW, cellH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!image) return std::string();
    SDL_FillRect(image, nullptr, 0);
    TextStyle style;
    style.language = "en";
    style.pointSize = 38;
    style.color = SDL_Color{120, 235, 90, 255};
    style.outlineWidth = 2;
    style.outlineColor = SDL_Color{20, 70, 20, 255};
    const char glyphs[] = "0123456789:";
    // A glyph that cannot be rendered is skipped and leaves its cell empty, so the others keep
    // their places. The loop's 11 matches the glyph string and the image width.
    for (int i = 0; i < 11; ++i) {
        TextImage glyph = Label::textRenderer().render(std::string(1, glyphs[i]), style);
        if (glyph.empty()) continue;
        SDL_Surface* g = glyph.createSurface();
        if (!g) continue;
        // Copies the glyph's pixels with their alpha as they are; blending them onto the clear
        // image would alter the soft edges.
        SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_NONE);
        // Centres the glyph in its cell: one 20 wide and 36 tall at index 3 lands at x = 90 + 5 =
        // 95, y = 4.
        SDL_Rect to{i * cellW + (cellW - glyph.width) / 2, (cellH - glyph.height) / 2, glyph.width,
                    glyph.height};
        SDL_BlitSurface(g, nullptr, image, &to);
        SDL_FreeSurface(g);
    }
    Texture* texture = Texture::fromSurface(image);
    if (!texture) return std::string();
    // Filed under the returned name because no such file is written; callers reach the picture
    // through the cache.
    TextureCache::instance().addTexture(texture, kStandInDigits);
    return kStandInDigits;
}
