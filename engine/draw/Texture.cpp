// Texture: keeps the pixels so that a shot's software renderer can draw them too.
#include "engine/draw/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/io/Log.h"

namespace engine {

namespace {
// Owns decoded images as RGBA surfaces and uploads each one to a renderer when textureFor first
// asks. Every texture lists itself here from constructor to destructor, so that forgetRenderer can
// reach all of them when a renderer goes away. Copies belong to one renderer and are kept per
// texture in _copies, while the surface stays for further uploads.
std::vector<Texture*>& liveTextures() {
    // Never destroyed: textures cached in statics are freed after other statics are gone.
    static auto* textures = new std::vector<Texture*>();
    return *textures;
}
}  // namespace

Texture* Texture::fromFile(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        log("texture: cannot load %s: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    return fromSurface(surface);
}

// The surface is consumed on failure too: the original is freed after the conversion whether or
// not that worked, so callers must not use or free it afterwards.
Texture* Texture::fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) {
            log("texture: cannot convert an image: %s", SDL_GetError());
            return nullptr;
        }
        surface = converted;
    }
    Texture* texture = new Texture(surface);
    texture->autorelease();
    return texture;
}

Texture::Texture(SDL_Surface* surface)
    : _surface(surface), _width(surface->w), _height(surface->h) {
    liveTextures().push_back(this);
}

Texture::~Texture() {
    for (auto& copy : _copies) SDL_DestroyTexture(copy.second);
    SDL_FreeSurface(_surface);
    auto& live = liveTextures();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// A failed upload is not remembered, so the next call tries again. The returned copy stays owned
// by this texture.
SDL_Texture* Texture::textureFor(SDL_Renderer* renderer) {
    for (auto& copy : _copies)
        if (copy.first == renderer) return copy.second;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, _surface);
    if (!texture) {
        log("texture: cannot upload a %dx%d image: %s", _width, _height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    _copies.emplace_back(renderer, texture);
    return texture;
}

// Call this before the renderer is destroyed, since SDL frees a renderer's textures along with it
// and the pointers kept here would then dangle.
void Texture::forgetRenderer(SDL_Renderer* renderer) {
    for (Texture* texture : liveTextures()) {
        auto& copies = texture->_copies;
        for (auto it = copies.begin(); it != copies.end();) {
            if (it->first == renderer) {
                SDL_DestroyTexture(it->second);
                // erase returns the next element, so the iterator advances only in the other
                // branch.
                it = copies.erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace engine
