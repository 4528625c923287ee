// Counting the holders of each atlas and image.
#include "kit/ZonTextureManager.h"

#include <new>

namespace {
// Shares loaded atlases and images among their users by counting holders. Frame files and single
// images live in one map, keyed by file name. The first add creates a ZonTexture, which loads
// itself and starts at one holder; later adds only raise the count. Each add therefore needs one
// matching remove.
ZonTextureManager* s_instance = nullptr;
}

ZonTextureManager* ZonTextureManager::getInstance() {
    if (!s_instance) s_instance = new (std::nothrow) ZonTextureManager();
    return s_instance;
}

void ZonTextureManager::releaseInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void ZonTextureManager::addTextureByPlistFile(const std::string& frameFile,
                                              const std::string& image) {
    // Only the frame file is compared; for a known one, the image argument is ignored.
    auto it = _textures.find(frameFile);
    if (it != _textures.end()) {
        it->second->textureRetain();
        return;
    }
    _textures.emplace(frameFile, std::make_unique<ZonTexture>(frameFile, image));
}

void ZonTextureManager::addTextureByImgFile(const std::string& image) {
    auto it = _textures.find(image);
    if (it != _textures.end()) {
        it->second->textureRetain();
        return;
    }
    _textures.emplace(image, std::make_unique<ZonTexture>(image));
}

void ZonTextureManager::removeTextureByKey(const std::string& key) {
    auto it = _textures.find(key);
    if (it == _textures.end()) return;
    ZonTexture* texture = it->second.get();
    // Read before the release lowers it. From 2 the count drops to 1 and the entry stays; from 1
    // it drops to 0, which unloads the texture, and the entry is erased.
    int32_t old = texture->getRefCount();
    texture->textureRelease();
    if (old > 1) return;
    texture->cleanUpTexture();
    _textures.erase(it);
}

void ZonTextureManager::removeTextureByPlistFile(const std::string& frameFile, const std::string&) {
    removeTextureByKey(frameFile);
}

void ZonTextureManager::removeTextureByImgFile(const std::string& image) {
    removeTextureByKey(image);
}

const ZonTexture* ZonTextureManager::find(const std::string& key) const {
    auto it = _textures.find(key);
    return it == _textures.end() ? nullptr : it->second.get();
}
