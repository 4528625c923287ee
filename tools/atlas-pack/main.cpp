// Atlas packer: trims transparent borders off frame pictures, packs them on shelves with a
// 2-pixel gutter (no rotation) and writes NAME.png plus the NAME.plist frame file the engine reads.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Turns a list of pictures into one atlas image and a plist describing where each frame lies. The
// main function loads and trims the pictures into Frame records, then runs packShelves at many
// widths, which writes trial positions into those records. The best width is packed again, the
// trimmed pixels are copied to the final positions, and writePlist records the same numbers. The
// gutter is kept between frames and along the atlas edges.
constexpr int kGutter = 2;
constexpr int kMaxSide = 4096;

struct Frame {
    std::string name;  // frame name, the picture's file name ("btn_close.png")
    // A plain pointer that copies of the Frame share; main frees each surface once, after the
    // atlas is written.
    SDL_Surface* pixels = nullptr;
    int ox = 0, oy = 0, w = 0, h = 0;  // trimmed rectangle inside the picture
    int sw = 0, sh = 0;                // picture size
    int x = 0, y = 0;                  // place in the atlas
};

// Only a forward slash separates folders: "ui/btn.png" gives "btn.png", and a path without one is
// returned whole.
std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Finds the smallest rectangle holding every pixel that is not fully transparent. A picture
// with no visible pixel keeps a 1 x 1 corner so that its frame still exists.
void trim(Frame& f) {
    const auto* px = static_cast<const Uint32*>(f.pixels->pixels);
    // SDL's pitch is in bytes and may include row padding, so rows are stepped by pitch / 4 rather
    // than by width. This relies on the 32-bit format main converts to.
    const int pitch = f.pixels->pitch / 4;
    // The bounds start inside out, so the first visible pixel sets all four, and x1 still at -1
    // means none was found.
    int x0 = f.sw, y0 = f.sh, x1 = -1, y1 = -1;
    for (int y = 0; y < f.sh; ++y) {
        for (int x = 0; x < f.sw; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(px[y * pitch + x], f.pixels->format, &r, &g, &b, &a);
            if (a == 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) {
        x0 = y0 = x1 = y1 = 0;
    }
    f.ox = x0;
    f.oy = y0;
    // Both bounds are inclusive, hence the + 1: columns 3 to 7 give a width of 5.
    f.w = x1 - x0 + 1;
    f.h = y1 - y0 + 1;
}

// Shelf packing into a fixed width; returns the height used, or -1 when a frame does not fit.
int packShelves(std::vector<Frame*>& order, int width) {
    int x = kGutter, y = kGutter, shelf = 0;
    for (Frame* f : order) {
        // A frame that fails here would not fit even alone on a shelf, so the whole width is
        // rejected.
        if (f->w + 2 * kGutter > width) return -1;
        // Starts a new shelf below the tallest frame of the current one. With width 20 and frames
        // 8x10, 6x5 and 4x4, the first two go to x = 2 and x = 12; the third would need 12 + 8 + 4
        // + 2 = 26, so it goes to x = 2, y = 2 + 10 + 2 = 14, and the height returned is 20.
        if (x + f->w + kGutter > width) {
            x = kGutter;
            y += shelf + kGutter;
            shelf = 0;
        }
        // Positions are written through the pointers even if a later frame fails, so the records
        // hold the layout of the latest call.
        f->x = x;
        f->y = y;
        x += f->w + kGutter;
        shelf = std::max(shelf, f->h);
    }
    return y + shelf + kGutter;
}

bool writePlist(const std::string& path, const std::string& image, int width, int height,
                std::vector<Frame>& frames) {
    std::ofstream out(path);
    if (!out) return false;
    // Sorting by name makes the file's order independent of the argument order. It moves the
    // records themselves, so pointers taken into the vector earlier no longer lead to the same
    // frames.
    std::sort(frames.begin(), frames.end(),
              [](const Frame& a, const Frame& b) { return a.name < b.name; });
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << "    <key>format</key>\n    <integer>1</integer>\n"
        << "    <key>image</key>\n    <string>" << image << "</string>\n"
        << "    <key>width</key>\n    <integer>" << width << "</integer>\n"
        << "    <key>height</key>\n    <integer>" << height << "</integer>\n"
        << "    <key>frames</key>\n    <dict>\n";
    for (const Frame& f : frames) {
        out << "        <key>" << f.name << "</key>\n        <dict>\n";
        const std::pair<const char*, int> fields[] = {{"x", f.x},   {"y", f.y},   {"w", f.w},
                                                      {"h", f.h},   {"ox", f.ox}, {"oy", f.oy},
                                                      {"sw", f.sw}, {"sh", f.sh}};
        for (const auto& [key, value] : fields) {
            out << "            <key>" << key << "</key><integer>" << value << "</integer>\n";
        }
        out << "        </dict>\n";
    }
    out << "    </dict>\n</dict>\n</plist>\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT_BASE picture.png...\n", argv[0]);
        std::fprintf(stderr, "writes OUT_BASE.png and OUT_BASE.plist\n");
        return 2;
    }
    const std::string outBase = argv[1];
    std::vector<Frame> frames;
    for (int i = 2; i < argc; ++i) {
        SDL_Surface* loaded = IMG_Load(argv[i]);
        if (!loaded) {
            std::fprintf(stderr, "atlas-pack: cannot read %s: %s\n", argv[i], IMG_GetError());
            return 1;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) {
            std::fprintf(stderr, "atlas-pack: cannot convert %s\n", argv[i]);
            return 1;
        }
        Frame f;
        f.name = baseName(argv[i]);
        f.pixels = rgba;
        f.sw = rgba->w;
        f.sh = rgba->h;
        trim(f);
        // Names are the plist keys and drop the folder, so a/x.png and b/x.png clash and stop the
        // run.
        for (const Frame& other : frames) {
            if (other.name == f.name) {
                std::fprintf(stderr, "atlas-pack: frame %s given twice\n", f.name.c_str());
                return 1;
            }
        }
        frames.push_back(f);
    }

    // Tallest first; then try widths from the square root of the area upwards and keep the
    // layout with the least area (ties: the squarer one).
    std::vector<Frame*> order;
    long area = 0;
    int widest = 0;
    for (Frame& f : frames) {
        // Pointers are taken only now that the vector has stopped growing; a later push_back could
        // leave them dangling.
        order.push_back(&f);
        area += long(f.w + kGutter) * (f.h + kGutter);
        // No narrower atlas can hold this frame with a gutter on both sides, so the width search
        // starts here: a 50-pixel frame needs 54.
        widest = std::max(widest, f.w + 2 * kGutter);
    }
    // Tallest first keeps frames of similar height on one shelf, wasting less space. Frames of
    // equal size stay in argument order.
    std::stable_sort(order.begin(), order.end(), [](const Frame* a, const Frame* b) {
        return a->h != b->h ? a->h > b->h : a->w > b->w;
    });
    int bestWidth = -1;
    long bestArea = 0;
    for (int width = widest; width <= kMaxSide; width += 4) {
        const int height = packShelves(order, width);
        if (height < 0 || height > kMaxSide) continue;
        const long a = long(width) * height;
        // The strict comparison keeps the earlier, narrower width when areas are equal.
        if (bestWidth < 0 || a < bestArea) {
            bestWidth = width;
            bestArea = a;
        }
        // Ends the search once the width passes twice the square root of the padded area: for an
        // area of 10000, beyond 200.
        if (long(width) * width > 4 * area && bestWidth > 0) break;
    }
    if (bestWidth < 0) {
        std::fprintf(stderr, "atlas-pack: frames do not fit in %d x %d\n", kMaxSide, kMaxSide);
        return 1;
    }
    // The search left the positions of the last width it tried, so the winning width must be
    // packed again before anything reads x and y.
    const int height = packShelves(order, bestWidth);

    SDL_Surface* atlas =
        SDL_CreateRGBSurfaceWithFormat(0, bestWidth, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!atlas) return 1;
    SDL_FillRect(atlas, nullptr, SDL_MapRGBA(atlas->format, 0, 0, 0, 0));
    for (Frame& f : frames) {
        // Copies colour and alpha unchanged. Blending onto the transparent atlas would scale
        // colours by their alpha, darkening half-transparent edges.
        SDL_SetSurfaceBlendMode(f.pixels, SDL_BLENDMODE_NONE);
        SDL_Rect src{f.ox, f.oy, f.w, f.h};
        SDL_Rect dst{f.x, f.y, f.w, f.h};
        SDL_BlitSurface(f.pixels, &src, atlas, &dst);
    }
    const std::string png = outBase + ".png";
    int status = 0;
    if (IMG_SavePNG(atlas, png.c_str()) != 0) {
        std::fprintf(stderr, "atlas-pack: cannot write %s: %s\n", png.c_str(), IMG_GetError());
        status = 1;
    } else if (!writePlist(outBase + ".plist", baseName(png), bestWidth, height, frames)) {
        std::fprintf(stderr, "atlas-pack: cannot write %s.plist\n", outBase.c_str());
        status = 1;
    }
    SDL_FreeSurface(atlas);
    for (Frame& f : frames) SDL_FreeSurface(f.pixels);
    return status;
}
