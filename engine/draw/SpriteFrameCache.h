// Sprite frames by name, loaded from atlases (a frame file plus one image; the format is
// described in ATLAS_FORMAT.md beside this file).
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/io/Value.h"

namespace engine {

class SpriteFrame;
class Texture;

class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();

    // Builders for atlases made in memory, in the layout the loader reads: one frame's entry
    // (its box in the image, its offset and its untrimmed size) and the whole dictionary.
    static ValueMap frameEntry(int x, int y, int w, int h, int ox, int oy, int sw, int sh);
    static ValueMap frameEntry(int x, int y, int w, int h) {
        return frameEntry(x, y, w, h, 0, 0, w, h);
    }
    static ValueMap atlasDictionary(const std::string& image, int width, int height,
                                    const ValueMap& frames);

    // Loads every frame of the atlas; the image is the one the frame file names, or imageName
    // when given (a resource name). Refuses the whole file, with a log line and loading
    // nothing, on an unknown format, a missing image or a frame outside the image.
    // Loading a file that is already loaded does nothing and succeeds.
    bool addFrameFile(const std::string& frameFile);
    bool addFrameFile(const std::string& frameFile, const std::string& imageName);
    // The same from a dictionary already in memory; source names the set for removal.
    bool addFramesFromMap(const ValueMap& dict, Texture* texture, const std::string& source);
    void removeFrameFile(const std::string& frameFile);
    bool hasFrameFile(const std::string& frameFile) const;

    void addFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getFrameNamed(const std::string& name) const;
    void removeFrameNamed(const std::string& name);
    void removeAllFrames();
    size_t size() const { return _frames.size(); }

  private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();

    std::map<std::string, SpriteFrame*> _frames;
    std::map<std::string, std::set<std::string>> _framesOfFile;
};

}  // namespace engine
