// One loaded atlas (frame file plus image) or single image, with the number of its holders.
#pragma once

#include <cstdint>
#include <string>

class ZonTexture {
  public:
    explicit ZonTexture(const std::string& image);
    ZonTexture(const std::string& frameFile, const std::string& image);
    ~ZonTexture();
    ZonTexture(const ZonTexture&) = delete;
    ZonTexture& operator=(const ZonTexture&) = delete;

    // Loads the atlas's frames, or else the image; the count is 1 after a load, 0 when there
    // was nothing to load.
    void loadTexture();
    // Unloads what was loaded; a second call does nothing.
    void cleanUpTexture();
    void textureRetain() { ++_refCount; }
    // One holder less; the last one unloads (the object itself stays).
    void textureRelease();
    int32_t getRefCount() const { return _refCount; }

    const std::string& getFrameFile() const { return _frameFile; }
    const std::string& getImageFile() const { return _imageFile; }

  private:
    int32_t _refCount = 0;
    std::string _frameFile;
    std::string _imageFile;
};
