// A tiny atlas for tests: one PNG of 20 x 20 squares in a row, one colour per frame, and
// its frame file, written under DIR/res/.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

// Lays the squares left to right with a clear gutter of 2 pixels around them, so five frames of
// side 20 give a 112 by 24 image with squares at x 2, 24, 46, 68 and 90. Returns false as soon as
// the folder, the surface, the PNG or the frame file can't be made. The PNG is written first, so a
// failure at the frame file leaves it on disk.
inline bool writeTinyAtlas(const std::string& dir, const std::string& name,
                           const std::vector<std::string>& frames, int side = 20) {
    if (!engine::FileUtils::makeDirectories(dir + "/res")) return false;
    const int gutter = 2;
    const int width = static_cast<int>(frames.size()) * (side + gutter) + gutter;
    const int height = side + 2 * gutter;
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!image) return false;
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 0, 0, 0, 0));
    engine::ValueMap frameMap;
    for (size_t i = 0; i < frames.size(); ++i) {
        const int x = gutter + static_cast<int>(i) * (side + gutter);
        SDL_Rect box{x, gutter, side, side};
        // Shades run 60, 100, 140, 180, 220 and then repeat, so the sixth frame looks like the
        // first.
        const Uint8 shade = static_cast<Uint8>(60 + 40 * (i % 5));
        SDL_FillRect(image, &box, SDL_MapRGBA(image->format, shade, 255 - shade, 120, 255));
        engine::ValueMap f;
        f["x"] = x;
        f["y"] = gutter;
        f["w"] = side;
        f["h"] = side;
        f["ox"] = 0;
        f["oy"] = 0;
        f["sw"] = side;
        f["sh"] = side;
        frameMap[frames[i]] = f;
    }
    bool saved = IMG_SavePNG(image, (dir + "/res/" + name + ".png").c_str()) == 0;
    // Freed before the result is looked at, so a failed save doesn't keep the surface.
    SDL_FreeSurface(image);
    if (!saved) return false;
    engine::ValueMap atlas;
    atlas["format"] = 1;
    atlas["image"] = name + ".png";
    atlas["width"] = width;
    atlas["height"] = height;
    atlas["frames"] = frameMap;
    return engine::writePropertyList(dir + "/res/" + name + ".plist", atlas);
}
