// The text renderer's RGBA image and its "over" compositing.
#include "engine/text/TextImage.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Checks a picture's size, copies the finished pixels into an SDL surface, and blends drawn text
// into them. TextRenderer::render calls sizeFits before it allocates the pixels, then blendOver
// once per run, strokes before fills. Each blend reads what earlier ones left, so the call order
// shows in the result.
bool TextImage::sizeFits(long long width, long long height, size_t& bytes) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    // Both sides are at most kMaxSide here, so the product fits easily in 64 bits.
    unsigned long long total =
        static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) * 4ull;
    // Two allowed sides can still be too much together: 8192 x 2048 is exactly 64 MB and passes,
    // 8192 x 2049 does not. On failure `bytes` keeps its old value.
    if (total > kMaxBytes) return false;
    bytes = static_cast<size_t>(total);
    return true;
}

SDL_Surface* TextImage::createSurface() const {
    if (empty()) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    // Row by row, because SDL may pad the surface's rows beyond width * 4 bytes.
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                    pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(pitch()),
                    static_cast<size_t>(pitch()));
    }
    return surface;
}

void TextImage::blendOver(SDL_Surface* source, int x0, int y0, uint8_t alpha) {
    if (source == nullptr || empty() || alpha == 0) return;
    // The fields are public, so the buffer may not match the sides; the writes below rely on it.
    if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return;
    SDL_Surface* converted = nullptr;
    if (source->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
        if (converted == nullptr) return;
        source = converted;
    }
    if (SDL_MUSTLOCK(source)) SDL_LockSurface(source);
    // Source columns that land inside the image: with x0 = -3, a source 10 wide and an image 5
    // wide, columns 3 to 7 go to 0 to 4. With no overlap the range is empty.
    int xBegin = std::max(0, -x0), xEnd = std::min(source->w, width - x0);
    int yBegin = std::max(0, -y0), yEnd = std::min(source->h, height - y0);
    for (int sy = yBegin; sy < yEnd; ++sy) {
        // Offsets in size_t: a wide picture's byte index does not fit an int.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(source->pixels) +
            static_cast<size_t>(sy) * static_cast<size_t>(source->pitch));
        size_t first = static_cast<size_t>(sy + y0) * static_cast<size_t>(width) +
                       static_cast<size_t>(x0 + xBegin);
        uint8_t* out = pixels.data() + first * 4;
        for (int sx = xBegin; sx < xEnd; ++sx, out += 4) {
            uint32_t p = row[sx];
            uint32_t sa = ((p >> 24) * alpha + 127) / 255;
            if (sa == 0) continue;
            uint32_t sr = (p >> 16) & 0xFF, sg = (p >> 8) & 0xFF, sb = p & 0xFF;
            uint32_t da = out[3];
            // With da == 0 the formula below would give these same values.
            if (sa == 255 || da == 0) {
                out[0] = static_cast<uint8_t>(sr);
                out[1] = static_cast<uint8_t>(sg);
                out[2] = static_cast<uint8_t>(sb);
                out[3] = static_cast<uint8_t>(sa);
                continue;
            }
            // Straight-alpha "over": weights in units of 1/255^2.
            uint32_t dw = da * (255 - sa);
            uint32_t sw = sa * 255;
            uint32_t total = sw + dw;
            // sa is at least 1 here, so total is never zero. Half-opaque red (sa 128) over opaque
            // black: sw 32640, dw 32385, total 65025, giving red 128 and alpha 255.
            out[0] = static_cast<uint8_t>((sr * sw + out[0] * dw + total / 2) / total);
            out[1] = static_cast<uint8_t>((sg * sw + out[1] * dw + total / 2) / total);
            out[2] = static_cast<uint8_t>((sb * sw + out[2] * dw + total / 2) / total);
            out[3] = static_cast<uint8_t>((total + 127) / 255);
        }
    }
    if (SDL_MUSTLOCK(source)) SDL_UnlockSurface(source);
    if (converted != nullptr) SDL_FreeSurface(converted);
}

}  // namespace engine
