// An image in memory (RGBA pixels) and its copies on the renderers that drew it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture : public Ref {
  public:
    // Loads a PNG (or any format SDL_image reads); null with a log line on failure.
    static Texture* fromFile(const std::string& path);
    // Takes ownership of the surface (converted to RGBA); null when surface is null.
    static Texture* fromSurface(SDL_Surface* surface);

    int getPixelWidth() const { return _width; }
    int getPixelHeight() const { return _height; }
    SDL_Surface* getSurface() const { return _surface; }
    // The copy on this renderer, made on first use.
    SDL_Texture* textureFor(SDL_Renderer* renderer);

    // A renderer is going away: every texture drops its copy there.
    static void forgetRenderer(SDL_Renderer* renderer);

  protected:
    explicit Texture(SDL_Surface* surface);
    ~Texture() override;

  private:
    SDL_Surface* _surface;
    int _width;
    int _height;
    std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> _copies;
};

}  // namespace engine
