// Checks the cooked resource tree against assets/manifest.txt: every named file exists and
// loads, atlases hold exactly their frames without overlap, the board's lines lie where the
// game puts stones, fonts open with the face the game asks for, and every table has every key.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Holds the resource folder against the list of names in the manifest, both paths being compiled
// in as macros. manifest() parses the list on first use and the tests loop over its vectors. For
// the atlases and the board, readAtlas() gives the frame rectangles and loadRgba() the pixels, and
// the tests compare the two. The tests share only that cached list and the image and font
// libraries opened by the fixture, so they can run in any order.
const std::string kRoot = TESSEL_RESOURCE_DIR;

struct Manifest {
    std::vector<std::string> atlases;
    std::map<std::string, std::vector<std::string>> frames;  // atlas -> frame names
    std::vector<std::string> images, sounds, langs, keys;
    struct Font {
        std::string path;
        int face = 0;
    };
    std::vector<Font> fonts;
};

// Parsed by the lambda on the first call and kept for the whole run. A file that cannot be opened
// is no error here: the lists simply stay empty.
const Manifest& manifest() {
    static const Manifest m = [] {
        Manifest out;
        std::ifstream in(TESSEL_MANIFEST);
        std::string line, atlas;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string kind, name;
            // Blank lines and lines of a single word fail the read and are skipped, so kind has at
            // least one character when its first is looked at.
            if (!(words >> kind >> name) || kind[0] == '#') continue;
            if (kind == "atlas") {
                atlas = name;
                out.atlases.push_back(name);
            } else if (kind == "frame") {
                // A frame belongs to the atlas line last read above it, so the order of the
                // manifest's lines matters.
                out.frames[atlas].push_back(name);
            } else if (kind == "image") {
                out.images.push_back(name);
            } else if (kind == "sound") {
                out.sounds.push_back(name);
            } else if (kind == "font") {
                // The source name is read only to step over it to the face number; a line that
                // ends before the number leaves the face at -1.
                std::string source;
                int face = -1;
                words >> source >> face;
                out.fonts.push_back({name, face});
            } else if (kind == "lang") {
                out.langs.push_back(name);
            } else if (kind == "key") {
                out.keys.push_back(name);
            }
        }
        return out;
    }();
    return m;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Gives null when the file cannot be decoded. The conversion fixes the byte order in memory as r,
// g, b, a, which pixel() relies on, whatever format the picture was stored in.
Surface loadRgba(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

SDL_Color pixel(const SDL_Surface* s, int x, int y) {
    // Rows are pitch bytes apart, which may be more than 4 * width. The position is not checked,
    // so callers must stay inside the surface.
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    const Uint8* p = row + 4 * x;
    return SDL_Color{p[0], p[1], p[2], p[3]};
}

// A property-list dictionary of plain values: key -> text of the value element.
std::map<std::string, std::string> readDict(const pugi::xml_node& dict) {
    std::map<std::string, std::string> out;
    // The node right after a key is its value, and the next key is found by stepping over it. A
    // value without text of its own, such as a nested dictionary, comes out as an empty string; of
    // two equal keys the later one wins.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        out[key.text().get()] = key.next_sibling().text().get();
    }
    return out;
}

// x, y, w, h is the trimmed rectangle inside the atlas; ox, oy is where it sits in the untrimmed
// picture of sw x sh. A picture 100 wide with ox 10 and w 80 has lost 10 columns on each side.
struct Frame {
    std::string name;
    int x, y, w, h, ox, oy, sw, sh;
};

struct Atlas {
    int format = 0, width = 0, height = 0;
    std::string image;
    std::vector<Frame> frames;
};

// Goes over the top dictionary twice: once for the plain header values, once for the nested
// frames, which readDict() cannot return. False means only that the XML did not load; absent
// header numbers become 0.
bool readAtlas(const std::string& plist, Atlas& out) {
    pugi::xml_document doc;
    if (!doc.load_file(plist.c_str())) return false;
    const pugi::xml_node top = doc.child("plist").child("dict");
    const auto fields = readDict(top);
    out.format = std::atoi(fields.count("format") ? fields.at("format").c_str() : "0");
    out.width = std::atoi(fields.count("width") ? fields.at("width").c_str() : "0");
    out.height = std::atoi(fields.count("height") ? fields.at("height").c_str() : "0");
    out.image = fields.count("image") ? fields.at("image") : "";
    for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
        if (std::string(key.text().get()) != "frames") continue;
        const pugi::xml_node frames = key.next_sibling("dict");
        for (pugi::xml_node fk = frames.child("key"); fk; fk = fk.next_sibling("key")) {
            auto v = readDict(fk.next_sibling("dict"));
            // An absent number becomes -1, which the range checks on the frames then refuse, where
            // 0 could pass as a real position.
            auto num = [&](const char* k) { return v.count(k) ? std::atoi(v[k].c_str()) : -1; };
            out.frames.push_back({fk.text().get(), num("x"), num("y"), num("w"), num("h"),
                                  num("ox"), num("oy"), num("sw"), num("sh")});
        }
    }
    return true;
}

// The libraries are opened once for the suite, not for each test, and closed in the reverse order.
class CookedTree : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        IMG_Quit();
    }
};

// An empty file counts as missing: peek() meets the end of the file at once.
bool exists(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return f.good() && f.peek() != std::ifstream::traits_type::eof();
}

TEST_F(CookedTree, EveryNamedFileExists) {
    const Manifest& m = manifest();
    // With an unread manifest the loops below would have nothing to check and would pass, so this
    // comes first.
    ASSERT_FALSE(m.atlases.empty()) << "manifest not read: " << TESSEL_MANIFEST;
    for (const auto& a : m.atlases) {
        EXPECT_TRUE(exists(kRoot + "/res/" + a + ".plist")) << a;
        EXPECT_TRUE(exists(kRoot + "/res/" + a + ".png")) << a;
    }
    // For sounds this is the whole check, present and not empty; the images are also decoded
    // further down.
    for (const auto& list : {m.images, m.sounds}) {
        for (const auto& name : list) EXPECT_TRUE(exists(kRoot + "/" + name)) << name;
    }
    for (const auto& lang : m.langs) {
        EXPECT_TRUE(exists(kRoot + "/strings/gameinfo" + lang + ".plist")) << lang;
    }
    for (const auto& name : m.images) {
        EXPECT_TRUE(loadRgba(kRoot + "/" + name)) << name << ": " << IMG_GetError();
    }
}

// An atlas holds exactly its screens' frames, inside its image, apart from each other by the
// transparent gutter that linear filtering needs; trimming never cuts into the picture box.
TEST_F(CookedTree, AtlasesHoldTheirFramesApart) {
    std::set<std::string> seen;
    for (const auto& name : manifest().atlases) {
        SCOPED_TRACE(name);
        Atlas atlas;
        ASSERT_TRUE(readAtlas(kRoot + "/res/" + name + ".plist", atlas));
        EXPECT_EQ(atlas.format, 1);
        EXPECT_EQ(atlas.image, name + ".png");
        Surface image = loadRgba(kRoot + "/res/" + atlas.image);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->w, atlas.width);
        EXPECT_EQ(image->h, atlas.height);

        std::vector<std::string> names;
        for (const Frame& f : atlas.frames) names.push_back(f.name);
        // at() throws when an atlas has no frame lines in the manifest, which fails the test too.
        std::vector<std::string> wanted = manifest().frames.at(name);
        // Order does not matter, but comparing sorted vectors rather than sets also shows a name
        // listed twice.
        std::sort(names.begin(), names.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(names, wanted);

        for (size_t i = 0; i < atlas.frames.size(); ++i) {
            const Frame& f = atlas.frames[i];
            SCOPED_TRACE(f.name);
            EXPECT_TRUE(seen.insert(f.name).second) << "frame name used by two atlases";
            ASSERT_GT(f.w, 0);
            ASSERT_GT(f.h, 0);
            EXPECT_GE(f.x, 0);
            EXPECT_GE(f.y, 0);
            EXPECT_LE(f.x + f.w, atlas.width);
            EXPECT_LE(f.y + f.h, atlas.height);
            EXPECT_GE(f.ox, 0);
            EXPECT_GE(f.oy, 0);
            EXPECT_LE(f.ox + f.w, f.sw);
            EXPECT_LE(f.oy + f.h, f.sh);
            for (size_t j = i + 1; j < atlas.frames.size(); ++j) {
                const Frame& g = atlas.frames[j];
                // Two free pixels on one axis are enough. A frame with x 10 and w 20 ends at 30,
                // so a neighbour at x 32 passes and one at 31 must be clear vertically. Each pair
                // is met once, hence all four directions.
                const bool apart = f.x + f.w + 2 <= g.x || g.x + g.w + 2 <= f.x ||
                                   f.y + f.h + 2 <= g.y || g.y + g.h + 2 <= f.y;
                EXPECT_TRUE(apart) << "too close to " << g.name;
            }
        }
        // Everything outside the frame rectangles is transparent.
        std::vector<bool> covered(size_t(atlas.width) * atlas.height, false);
        for (const Frame& f : atlas.frames) {
            // The size limits are needed here because a failed EXPECT above lets the test go on
            // with a frame that runs past the right or bottom edge.
            for (int y = f.y; y < f.y + f.h && y < atlas.height; ++y) {
                for (int x = f.x; x < f.x + f.w && x < atlas.width; ++x) {
                    covered[size_t(y) * atlas.width + x] = true;
                }
            }
        }
        // Counted and reported once per atlas, rather than one failure for each pixel.
        int stray = 0;
        for (int y = 0; y < atlas.height; ++y) {
            for (int x = 0; x < atlas.width; ++x) {
                if (!covered[size_t(y) * atlas.width + x] && pixel(image.get(), x, y).a != 0) {
                    ++stray;
                }
            }
        }
        EXPECT_EQ(stray, 0) << "visible pixels in the gutters";
    }
}

// Where the game puts the stone of cell i on a board picture of width w, from the left edge
// (columns) or from the top edge (rows; the picture is square): the same float arithmetic.
double crossing(int i, int w, bool fromTop) {
    // For w = 750 the pitch is 51, so cell 0 lies at 18.75 + 51 = 69.75 and cell 12 at 18.75 + 663
    // = 681.75. Rows give the same distances from the top: 731.25 - 51 = 680.25 from the bottom,
    // and 750 - 680.25 = 69.75.
    const float pitch = float(w) * 0.068f;
    if (!fromTop) return float(0.025 * w + double(float(i + 1) * pitch));
    const float py = float(0.975 * w - double(float(i + 1) * pitch));  // from the bottom
    return w - double(py);
}

// Centres of the dark runs (grid lines) along one scan of the board picture.
std::vector<double> darkRuns(const SDL_Surface* s, int x0, int y0, int dx, int dy, int n,
                             int offset) {
    std::vector<double> centres;
    double sum = 0;
    int count = 0;
    // Goes one step past the last pixel, where dark stays false, so that a run touching the end is
    // closed and recorded as well.
    for (int k = 0; k <= n; ++k) {
        bool dark = false;
        if (k < n) {
            const SDL_Color c = pixel(s, x0 + k * dx, y0 + k * dy);
            dark = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b < 130;
        }
        if (dark) {
            // Pixel k covers k to k + 1, so its middle is counted. Dark pixels 10 and 11 give
            // (10.5 + 11.5) / 2 = 11, measured from the edge as crossing() measures.
            sum += k + 0.5;
            ++count;
        } else if (count) {
            centres.push_back(offset + sum / count);
            sum = 0;
            count = 0;
        }
    }
    return centres;
}

TEST_F(CookedTree, BoardCrossingsLieOnTheCellFormula) {
    Atlas atlas;
    ASSERT_TRUE(readAtlas(kRoot + "/res/tessel.plist", atlas));
    const auto it = std::find_if(atlas.frames.begin(), atlas.frames.end(),
                                 [](const Frame& f) { return f.name == "game_grid.png"; });
    ASSERT_NE(it, atlas.frames.end());
    const Frame board = *it;
    ASSERT_EQ(board.sw, board.sh) << "the pitch is taken from the width on both axes";
    ASSERT_EQ(board.ox, 0) << "the board is opaque to its edges; trimming would move it";
    ASSERT_EQ(board.w, board.sw);
    Surface image = loadRgba(kRoot + "/res/tessel.png");
    ASSERT_TRUE(image);
    const int w = board.sw;

    // Scan across the picture halfway between two rows (and two columns), where only the
    // lines of the other direction cross the scan.
    for (bool rows : {false, true}) {
        SCOPED_TRACE(rows ? "rows" : "columns");
        for (int between : {0, 5, 11}) {
            // For w = 750 the first scan runs at (69.75 + 120.75) / 2 = 95.25, cut to 95. The
            // values 0, 5 and 11 take a scan near each end and one in the middle; 11 is the last
            // that has a line after it.
            const int at = int((crossing(between, w, rows) + crossing(between + 1, w, rows)) / 2);
            const std::vector<double> runs =
                rows ? darkRuns(image.get(), board.x + at, board.y, 0, 1, w, 0)
                     : darkRuns(image.get(), board.x, board.y + at, 1, 0, w, 0);
            for (int i = 0; i < 13; ++i) {
                const double want = crossing(i, w, rows);
                double best = 1e9;
                // Only the nearest run counts, so other dark marks on the picture do no harm. If
                // no run was found, best stays at 1e9 and the line fails.
                for (double r : runs) best = std::min(best, std::abs(r - want));
                EXPECT_LE(best, 1.0) << "line " << i << " should be at " << want;
            }
        }
    }
}

TEST_F(CookedTree, FontsOpenWithTheirFace) {
    for (const auto& font : manifest().fonts) {
        SCOPED_TRACE(font.path);
        // The cook keeps one face of the source, so the game opens every font file at 0.
        TTF_Font* f = TTF_OpenFontIndex((kRoot + "/" + font.path).c_str(), 32, 0);
        ASSERT_NE(f, nullptr) << TTF_GetError();
        // The name can be null, and a std::string must not be built from a null pointer.
        const std::string family = TTF_FontFaceFamilyName(f) ? TTF_FontFaceFamilyName(f) : "";
        if (font.path == "fonts/font_fzcyt.ttf") {
            EXPECT_EQ(family, "Noto Sans CJK SC");
            EXPECT_TRUE(TTF_GlyphIsProvided32(f, 0x68CB));  // 棋
        } else {
            // The other fonts need only show that they have a Latin letter; their family is not
            // checked.
            EXPECT_TRUE(TTF_GlyphIsProvided32(f, 'W'));
        }
        TTF_CloseFont(f);
    }
}

TEST_F(CookedTree, EveryTableHasEveryKey) {
    for (const auto& lang : manifest().langs) {
        SCOPED_TRACE(lang);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((kRoot + "/strings/gameinfo" + lang + ".plist").c_str()));
        const auto table = readDict(doc.child("plist").child("dict"));
        for (const auto& key : manifest().keys) {
            const auto it = table.find(key);
            // Must stop the test, since the next lines read through the iterator. An empty or '#'
            // text lets it go on, so all such texts are listed in one run.
            ASSERT_NE(it, table.end()) << key;
            EXPECT_FALSE(it->second.empty()) << key;
            EXPECT_EQ(it->second.find('#'), std::string::npos) << key << ": '#' becomes a tab";
        }
    }
}

}  // namespace
