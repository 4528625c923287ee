// Texture cache: files are keyed by resource name, so "res/a.png" loads once.
#include "engine/draw/TextureCache.h"

#include "engine/draw/Texture.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"

namespace engine {

// Keeps one reference to each image stored under a key, so an image stays loaded until it is
// removed here. addImage loads files on demand, addTexture stores ready images, and lookups go
// through keyFor so that all agree on the key.
TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache() {
    // Renderers have dropped their copies by now; the pixels themselves free without SDL.
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& name) const {
    return name;
}

// Failures are not cached, so a later call looks for the file again. The returned texture is
// borrowed from the cache.
Texture* TextureCache::addImage(const std::string& name) {
    auto it = _textures.find(keyFor(name));
    if (it != _textures.end()) return it->second;
    std::string path = FileUtils::instance().fullPath(name);
    if (path.empty()) {
        log("texture cache: no image %s", name.c_str());
        return nullptr;
    }
    Texture* texture = Texture::fromFile(path);
    if (!texture) return nullptr;
    texture->retain();
    _textures[keyFor(name)] = texture;
    // An image may be loaded before a Director exists; this step is then skipped.
    if (Director::hasInstance()) Director::getInstance()->prepareTexture(texture);
    return texture;
}

void TextureCache::addTexture(Texture* texture, const std::string& key) {
    if (!texture) return;
    // Retained before the old entry goes, in case this same texture is already stored under the
    // key and the cache holds its last reference.
    texture->retain();
    removeTextureNamed(key);
    _textures[keyFor(key)] = texture;
}

// Only looks in the cache; unlike addImage it never loads a file.
Texture* TextureCache::getTextureNamed(const std::string& name) const {
    auto it = _textures.find(keyFor(name));
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = _textures.begin(); it != _textures.end(); ++it)
        if (it->second == texture) {
            _textures.erase(it);
            texture->release();
            // Erasing has invalidated the iterator, so the loop must end here.
            return;
        }
}

void TextureCache::removeTextureNamed(const std::string& name) {
    auto it = _textures.find(keyFor(name));
    if (it == _textures.end()) return;
    Texture* texture = it->second;
    _textures.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    for (auto& t : _textures) t.second->release();
    _textures.clear();
}

// Searches by pointer through the whole map; with several keys for one image, the first in key
// order is returned.
std::string TextureCache::keyOf(const Texture* texture) const {
    for (const auto& t : _textures)
        if (t.second == texture) return t.first;
    return std::string();
}

}  // namespace engine
