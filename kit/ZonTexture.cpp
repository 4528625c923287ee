// Loading and unloading one atlas or image through the engine's caches.
#include "kit/ZonTexture.h"

#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"

ZonTexture::ZonTexture(const std::string& image) : _imageFile(image) {
    loadTexture();
}

ZonTexture::ZonTexture(const std::string& frameFile, const std::string& image)
    : _frameFile(frameFile), _imageFile(image) {
    loadTexture();
}

ZonTexture::~ZonTexture() {
    cleanUpTexture();
}

void ZonTexture::loadTexture() {
    _refCount = 0;
    if (!_frameFile.empty()) {
        // The frame file names its image; a file that cannot be loaded is logged there, and
        // its frames then draw nothing.
        engine::SpriteFrameCache::instance().addFrameFile(_frameFile);
        _refCount = 1;
    } else if (!_imageFile.empty()) {
        engine::TextureCache::instance().addImage(_imageFile);
        _refCount = 1;
    }
}

void ZonTexture::cleanUpTexture() {
    if (!_frameFile.empty()) {
        engine::SpriteFrameCache::instance().removeFrameFile(_frameFile);
        _frameFile.clear();
    }
    if (!_imageFile.empty()) {
        engine::TextureCache::instance().removeTextureNamed(_imageFile);
        _imageFile.clear();
    }
}

void ZonTexture::textureRelease() {
    --_refCount;
    if (_refCount <= 0) cleanUpTexture();
}
