// fontconfig queries for the system-font labels: a face per language, and a face for
// a character the chosen face lacks.
#include "engine/text/SystemFonts.h"
#include "engine/io/Log.h"

#include "engine/text/CharClass.h"

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

const FcChar8* fc(const char* s) {
    return reinterpret_cast<const FcChar8*>(s);
}

FontFace faceOf(FcPattern* pattern) {
    FontFace face;
    FcChar8* file = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
        return face;
    }
    int index = 0;
    if (FcPatternGetInteger(pattern, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    face.path = reinterpret_cast<const char*>(file);
    face.index = index;
    return face;
}

bool coversLanguage(FcPattern* pattern, const std::string& lang) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(pattern, FC_LANG, 0, &langs) != FcResultMatch) return false;
    return FcLangSetHasLang(langs, fc(lang.c_str())) != FcLangDifferentLang;
}

bool hasCharacter(FcPattern* pattern, uint32_t cp) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    return FcCharSetHasChar(chars, cp) == FcTrue;
}

// A sans-serif pattern for the language, optionally asking for one character.
FcPattern* makePattern(FcConfig* config, const std::string& lang, uint32_t cp) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, fc("sans-serif"));
    if (!lang.empty()) {
        FcLangSet* langs = FcLangSetCreate();
        FcLangSetAdd(langs, fc(lang.c_str()));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
        FcLangSetDestroy(langs);
    }
    if (cp != 0) {
        FcCharSet* chars = FcCharSetCreate();
        FcCharSetAddChar(chars, cp);
        FcPatternAddCharSet(pattern, FC_CHARSET, chars);
        FcCharSetDestroy(chars);
    }
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

// fontconfig always returns a match, even one that lacks what we asked for; so check
// the best match, then walk the sorted list for the first face that passes.
template <typename Accept>
FontFace bestFace(FcConfig* config, FcPattern* pattern, Accept accept) {
    FcResult result = FcResultNoMatch;
    FontFace face;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        if (accept(match)) face = faceOf(match);
        FcPatternDestroy(match);
    }
    if (!face.empty()) return face;
    if (FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result)) {
        for (int i = 0; i < sorted->nfont && face.empty(); ++i) {
            if (accept(sorted->fonts[i])) face = faceOf(sorted->fonts[i]);
        }
        FcFontSetDestroy(sorted);
    }
    return face;
}

}  // namespace

// An own configuration rather than fontconfig's global one: it is freed with this
// object, so nothing of it outlives the renderer.
SystemFonts::SystemFonts() {
    config_ = FcInitLoadConfigAndFonts();
    if (config_ == nullptr) engine::log("fontconfig did not start; only font files can be drawn");
}

SystemFonts::~SystemFonts() {
    if (config_ != nullptr) FcConfigDestroy(config_);
}

FontFace SystemFonts::faceForLanguage(const std::string& language) {
    std::string lang = fontconfigLanguage(language);
    auto found = languageFaces_.find(lang);
    if (found != languageFaces_.end()) return found->second;
    FontFace face;
    if (config_ != nullptr) {
        FcPattern* pattern = makePattern(config_, lang, 0);
        face = bestFace(config_, pattern, [&](FcPattern* p) { return coversLanguage(p, lang); });
        if (face.empty()) {
            engine::log("no installed font covers language \"%s\"; using the default sans face",
                        lang.c_str());
            face = bestFace(config_, pattern, [](FcPattern*) { return true; });
        }
        FcPatternDestroy(pattern);
    }
    languageFaces_[lang] = face;
    return face;
}

FontFace SystemFonts::faceForCharacter(uint32_t codepoint, const std::string& language) {
    std::string lang = fontconfigLanguage(language);
    // A Chinese word inside an English label should get the Chinese face, not
    // whichever CJK face happens to sort first.
    const char* script = CharClass::script(codepoint);
    bool cjk = lang == "ja" || lang == "ko" || lang.compare(0, 2, "zh") == 0;
    if (script != nullptr && !cjk) {
        if (std::strcmp(script, "Hani") == 0) lang = "zh-cn";
        if (std::strcmp(script, "Hang") == 0) lang = "ko";
    }
    if (script != nullptr && std::strcmp(script, "Arab") == 0 && lang != "fa" && lang != "ur") {
        lang = "ar";
    }
    auto key = std::make_pair(lang, codepoint);
    auto found = characterFaces_.find(key);
    if (found != characterFaces_.end()) return found->second;
    FontFace face;
    if (config_ != nullptr) {
        FcPattern* pattern = makePattern(config_, lang, codepoint);
        face = bestFace(config_, pattern, [&](FcPattern* p) { return hasCharacter(p, codepoint); });
        FcPatternDestroy(pattern);
    }
    characterFaces_[key] = face;
    return face;
}

}  // namespace engine
