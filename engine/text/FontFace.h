// A font face on disk: a file and the face's index inside it (collections hold several).
#pragma once

#include <string>
#include <tuple>

namespace engine {

struct FontFace {
    std::string path;
    long index = 0;

    bool empty() const { return path.empty(); }
    bool operator==(const FontFace& o) const { return path == o.path && index == o.index; }
    bool operator<(const FontFace& o) const {
        return std::tie(path, index) < std::tie(o.path, o.index);
    }
};

}  // namespace engine
