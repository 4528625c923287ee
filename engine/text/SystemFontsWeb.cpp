// The browser build's system fonts: no fontconfig and no installed fonts there, so the faces
// for a language or a character come from the font files shipped with the game.
#include <SDL_ttf.h>

#include <cctype>
#include <cstring>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/Log.h"
#include "engine/text/CharClass.h"
#include "engine/text/SystemFonts.h"

namespace engine {

namespace {

// Each file holds one face, cut to the characters the game draws. Chinese of either script
// reads our Simplified table, so the Simplified face serves both. Only the Latin face is
// always there: the page fetches the one its language needs (tools/web/shell.html), and a
// face it did not fetch has no file, so it is passed over like one without the glyph.
constexpr const char* kChineseFile = "fonts/font_fzcyt.ttf";
constexpr const char* kJapaneseFile = "fonts/web_ja.ttf";
constexpr const char* kKoreanFile = "fonts/web_ko.ttf";
constexpr const char* kLatinFile = "fonts/arial.ttf";
constexpr const char* kArabicFile = "fonts/web_arabic.ttf";

FontFace shipped(const char* name, long index) {
    FontFace face;
    face.path = FileUtils::instance().fullPath(name);
    face.index = index;
    return face;
}

FontFace shippedForLanguage(const std::string& lang) {
    if (lang.compare(0, 2, "zh") == 0) return shipped(kChineseFile, 0);
    if (lang == "ja") return shipped(kJapaneseFile, 0);
    if (lang == "ko") return shipped(kKoreanFile, 0);
    if (lang == "ar" || lang == "fa" || lang == "ur") return shipped(kArabicFile, 0);
    return shipped(kLatinFile, 0);
}

}  // namespace

struct SystemFonts::ShippedFaces {
    std::map<FontFace, TTF_Font*> open;
    bool ttf = false;

    TTF_Font* font(const FontFace& face) {
        auto found = open.find(face);
        if (found != open.end()) return found->second;
        TTF_Font* f = ttf ? TTF_OpenFontIndex(face.path.c_str(), 12, face.index) : nullptr;
        if (f == nullptr) log("fonts: cannot open %s: %s", face.path.c_str(), TTF_GetError());
        open[face] = f;
        return f;
    }
    bool holds(const FontFace& face, uint32_t cp) {
        if (face.empty()) return false;
        TTF_Font* f = font(face);
        return f != nullptr && TTF_GlyphIsProvided32(f, cp) != 0;
    }
};

SystemFonts::SystemFonts() : shipped_(new ShippedFaces) {
    shipped_->ttf = TTF_Init() == 0;
}

SystemFonts::~SystemFonts() {
    for (auto& entry : shipped_->open) {
        if (entry.second != nullptr) TTF_CloseFont(entry.second);
    }
    if (shipped_->ttf) TTF_Quit();
    delete shipped_;
}

FontFace SystemFonts::faceForLanguage(const std::string& language) {
    std::string lang = fontconfigLanguage(language);
    auto found = languageFaces_.find(lang);
    if (found != languageFaces_.end()) return found->second;
    FontFace face = shippedForLanguage(lang);
    if (face.empty()) face = shipped(kLatinFile, 0);
    if (face.empty()) log("fonts: no shipped font file for language \"%s\"", lang.c_str());
    languageFaces_[lang] = face;
    return face;
}

FontFace SystemFonts::faceForCharacter(uint32_t codepoint, const std::string& language) {
    std::string lang = fontconfigLanguage(language);
    auto key = std::make_pair(lang, codepoint);
    auto found = characterFaces_.find(key);
    if (found != characterFaces_.end()) return found->second;
    // The language's own face first, then the face of the character's script, then the rest.
    std::vector<FontFace> candidates{shippedForLanguage(lang)};
    const char* script = CharClass::script(codepoint);
    if (script != nullptr) {
        if (std::strcmp(script, "Hani") == 0) candidates.push_back(shipped(kChineseFile, 0));
        if (std::strcmp(script, "Hang") == 0) candidates.push_back(shipped(kKoreanFile, 0));
        if (std::strcmp(script, "Arab") == 0) candidates.push_back(shipped(kArabicFile, 0));
    }
    candidates.push_back(shipped(kLatinFile, 0));
    candidates.push_back(shipped(kChineseFile, 0));
    candidates.push_back(shipped(kArabicFile, 0));
    FontFace face;
    for (const FontFace& c : candidates) {
        if (shipped_->holds(c, codepoint)) {
            face = c;
            break;
        }
    }
    characterFaces_[key] = face;
    return face;
}

}  // namespace engine
