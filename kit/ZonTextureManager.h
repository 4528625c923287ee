// The registry of loaded atlases and images: each is loaded by its first holder and
// unloaded when its last holder lets go.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "kit/ZonTexture.h"

class ZonTextureManager {
  public:
    static ZonTextureManager* getInstance();
    // Forgets the registry, unloading what is still registered.
    static void releaseInstance();

    void addTextureByPlistFile(const std::string& frameFile, const std::string& image);
    void addTextureByImgFile(const std::string& image);
    // One holder less for the atlas or image under key; the last one unloads and forgets it.
    void removeTextureByKey(const std::string& key);
    void removeTextureByPlistFile(const std::string& frameFile, const std::string& image);
    void removeTextureByImgFile(const std::string& image);

    // The registered texture under key, or null.
    const ZonTexture* find(const std::string& key) const;

  private:
    ZonTextureManager() = default;
    ~ZonTextureManager() = default;

    std::map<std::string, std::unique_ptr<ZonTexture>> _textures;
};
