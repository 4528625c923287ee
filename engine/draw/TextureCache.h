// Images by name: loaded once, shared by every sprite that shows them, removed on request.
#pragma once

#include <map>
#include <string>

namespace engine {

class Texture;

class TextureCache {
  public:
    static TextureCache& instance();

    // The cached image for a resource name (or a key given to addTexture), loading the file
    // on first use; null with a log line when it cannot be found or read.
    Texture* addImage(const std::string& name);
    // Registers an image made in memory under a key (text, generated pictures).
    void addTexture(Texture* texture, const std::string& key);
    Texture* getTextureNamed(const std::string& name) const;
    void removeTexture(Texture* texture);
    void removeTextureNamed(const std::string& name);
    void removeAllTextures();
    // The key an image is cached under, or empty.
    std::string keyOf(const Texture* texture) const;
    size_t size() const { return _textures.size(); }

  private:
    TextureCache() = default;
    ~TextureCache();
    std::string keyFor(const std::string& name) const;

    std::map<std::string, Texture*> _textures;
};

}  // namespace engine
