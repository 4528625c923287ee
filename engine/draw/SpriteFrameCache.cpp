// Sprite frame cache: reads and checks atlas frame files.
#include "engine/draw/SpriteFrameCache.h"

#include <vector>

#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Log.h"
#include "engine/io/PropertyList.h"

namespace engine {

namespace {

// Loads atlas dictionaries into a table of frames by name and remembers which names came from
// which source. addFrameFile finds and reads the file, gets its image through TextureCache and
// passes both to addFramesFromMap, which checks every entry before it stores the first one.
// addFrame takes one reference for each entry in _frames, and the remove methods give it back. The
// source name given at loading is also the key for hasFrameFile and removeFrameFile.
bool readInt(const ValueMap& map, const char* key, int& out) {
    auto it = map.find(key);
    if (it == map.end() || !it->second.isInteger()) return false;
    int64_t v = it->second.asInteger();
    // The limit also keeps later sums such as x + w within int: at most 2000000.
    if (v < -1000000 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

// "res/common.plist" + "common.png" -> "res/common.png".
std::string besideFile(const std::string& file, const std::string& name) {
    // A name starting with a slash, or a frame file without a folder, leaves the image name as it
    // is.
    size_t slash = file.rfind('/');
    if (slash == std::string::npos || (!name.empty() && name[0] == '/')) return name;
    return file.substr(0, slash + 1) + name;
}

// Holds one parsed entry between the checking pass and the storing pass of addFramesFromMap.
struct FrameEntry {
    std::string name;
    int x, y, w, h, ox, oy, sw, sh;
};

}  // namespace

// The keys must match those addFramesFromMap reads. x, y, w and h are required there; the others
// have defaults.
ValueMap SpriteFrameCache::frameEntry(int x, int y, int w, int h, int ox, int oy, int sw, int sh) {
    ValueMap f;
    f["x"] = x;
    f["y"] = y;
    f["w"] = w;
    f["h"] = h;
    f["ox"] = ox;
    f["oy"] = oy;
    f["sw"] = sw;
    f["sh"] = sh;
    return f;
}

ValueMap SpriteFrameCache::atlasDictionary(const std::string& image, int width, int height,
                                           const ValueMap& frames) {
    ValueMap atlas;
    // addFramesFromMap accepts no other format number.
    atlas["format"] = 1;
    atlas["image"] = image;
    atlas["width"] = width;
    atlas["height"] = height;
    atlas["frames"] = frames;
    return atlas;
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeAllFrames();
}

bool SpriteFrameCache::addFrameFile(const std::string& frameFile) {
    return addFrameFile(frameFile, std::string());
}

bool SpriteFrameCache::addFrameFile(const std::string& frameFile, const std::string& imageName) {
    // Compares the name as given, not the resolved path, so use the same spelling when loading,
    // asking and removing.
    if (hasFrameFile(frameFile)) return true;
    std::string path = FileUtils::instance().fullPath(frameFile);
    if (path.empty()) {
        log("atlas: no frame file %s", frameFile.c_str());
        return false;
    }
    ValueMap dict;
    if (!readPropertyList(path, dict)) {
        log("atlas: cannot read %s", frameFile.c_str());
        return false;
    }
    std::string image = imageName;
    if (image.empty()) {
        auto it = dict.find("image");
        if (it == dict.end() || !it->second.isString() || it->second.asString().empty()) {
            log("atlas: %s names no image", frameFile.c_str());
            return false;
        }
        // Only the name read from the dictionary is resolved beside the frame file; a given
        // imageName is used unchanged.
        image = besideFile(frameFile, it->second.asString());
    }
    Texture* texture = TextureCache::instance().addImage(image);
    if (!texture) {
        log("atlas: %s: image %s is missing", frameFile.c_str(), image.c_str());
        return false;
    }
    return addFramesFromMap(dict, texture, frameFile);
}

bool SpriteFrameCache::addFramesFromMap(const ValueMap& dict, Texture* texture,
                                        const std::string& source) {
    if (!texture) return false;
    int format = 0;
    if (!readInt(dict, "format", format) || format != 1) {
        log("atlas: %s: unknown format", source.c_str());
        return false;
    }
    int iw = texture->getPixelWidth(), ih = texture->getPixelHeight();
    int declaredW = 0, declaredH = 0;
    // The size check applies only when both values can be read; a dictionary without them is
    // accepted. A mismatch means the rectangles were made for another image.
    if (readInt(dict, "width", declaredW) && readInt(dict, "height", declaredH) &&
        (declaredW != iw || declaredH != ih)) {
        log("atlas: %s: image is %dx%d, the frame file says %dx%d", source.c_str(), iw, ih,
            declaredW, declaredH);
        return false;
    }
    auto framesIt = dict.find("frames");
    if (framesIt == dict.end() || !framesIt->second.isMap()) {
        log("atlas: %s: no frames", source.c_str());
        return false;
    }
    // Check everything first, so a bad frame loads nothing at all.
    std::vector<FrameEntry> entries;
    for (const auto& entry : framesIt->second.asMap()) {
        const ValueMap& f = entry.second.asMap();
        FrameEntry s{entry.first, 0, 0, 0, 0, 0, 0, 0, 0};
        bool ok = entry.second.isMap() && readInt(f, "x", s.x) && readInt(f, "y", s.y) &&
                  readInt(f, "w", s.w) && readInt(f, "h", s.h);
        if (ok) {
            // An entry without these values counts as untrimmed: no offset, and a full size equal
            // to its box.
            if (!readInt(f, "ox", s.ox)) s.ox = 0;
            if (!readInt(f, "oy", s.oy)) s.oy = 0;
            if (!readInt(f, "sw", s.sw)) s.sw = s.w;
            if (!readInt(f, "sh", s.sh)) s.sh = s.h;
        }
        // A frame may touch the image's edge but not cross it: in an image 256 wide, x 192 with w
        // 64 ends at 256 and passes, while x 200 ends at 264 and the whole dictionary is refused.
        if (!ok || s.w <= 0 || s.h <= 0 || s.x < 0 || s.y < 0 || s.x + s.w > iw || s.y + s.h > ih ||
            s.sw <= 0 || s.sh <= 0) {
            log("atlas: %s: frame %s is broken or leaves the image", source.c_str(),
                entry.first.c_str());
            return false;
        }
        entries.push_back(s);
    }
    // The first change to the cache, made once all entries have passed. It creates the set even
    // when there are no frames, so hasFrameFile then reports the source as loaded.
    std::set<std::string>& names = _framesOfFile[source];
    for (const FrameEntry& s : entries) {
        SpriteFrame* frame =
            SpriteFrame::create(texture,
                                Rect(static_cast<float>(s.x), static_cast<float>(s.y),
                                     static_cast<float>(s.w), static_cast<float>(s.h)),
                                Vec2(static_cast<float>(s.ox), static_cast<float>(s.oy)),
                                Size(static_cast<float>(s.sw), static_cast<float>(s.sh)));
        if (_frames.count(s.name))
            log("atlas: %s replaces frame %s", source.c_str(), s.name.c_str());
        addFrame(frame, s.name);
        names.insert(s.name);
    }
    return true;
}

void SpriteFrameCache::removeFrameFile(const std::string& frameFile) {
    auto it = _framesOfFile.find(frameFile);
    if (it == _framesOfFile.end()) return;
    // removeFrameNamed touches only _frames, so the set being walked stays valid; it is erased
    // after the loop.
    for (const std::string& name : it->second) removeFrameNamed(name);
    _framesOfFile.erase(it);
}

bool SpriteFrameCache::hasFrameFile(const std::string& frameFile) const {
    return _framesOfFile.count(frameFile) != 0;
}

// Retains before removing the old entry, because the same frame may already be stored under this
// name and could otherwise be destroyed. A frame that has a name keeps it, even when it is added
// under another one.
void SpriteFrameCache::addFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frame->retain();
    if (frame->getName().empty()) frame->setName(name);
    removeFrameNamed(name);
    _frames[name] = frame;
}

// The caller gets no reference of its own and must retain the frame to keep it beyond its removal.
SpriteFrame* SpriteFrameCache::getFrameNamed(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeFrameNamed(const std::string& name) {
    auto it = _frames.find(name);
    if (it == _frames.end()) return;
    SpriteFrame* frame = it->second;
    _frames.erase(it);
    frame->release();
}

void SpriteFrameCache::removeAllFrames() {
    for (auto& f : _frames) f.second->release();
    _frames.clear();
    // Forgetting the sources as well lets addFrameFile load the same files again.
    _framesOfFile.clear();
}

}  // namespace engine
