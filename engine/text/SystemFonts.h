// Faces of the system's installed fonts, chosen by fontconfig for a language or a
// character (in the browser build: of the shipped font files). Answers are cached for the
// life of the object.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/text/FontFace.h"

struct _FcConfig;
typedef struct _FcConfig FcConfig;

namespace engine {

class SystemFonts {
  public:
    SystemFonts();
    ~SystemFonts();
    SystemFonts(const SystemFonts&) = delete;
    SystemFonts& operator=(const SystemFonts&) = delete;

    // The sans-serif face for a two-letter language code ("zh", "ar", "ru"...), checked
    // to really cover the language; the plain sans-serif face when none does; empty
    // only when fontconfig finds no font at all.
    FontFace faceForLanguage(const std::string& language);
    // A sans-serif face that holds the character, preferring faces of the language;
    // empty when no installed font has it.
    FontFace faceForCharacter(uint32_t codepoint, const std::string& language);

    // The language name fontconfig knows for a device language code: "zh" means
    // Simplified Chinese to the game, fontconfig calls it "zh-cn".
    static std::string fontconfigLanguage(const std::string& code);

  private:
#ifdef TESSEL_WEB
    // In a browser there are no installed fonts: the faces are the shipped files, opened
    // once to see which characters they hold.
    struct ShippedFaces;
    ShippedFaces* shipped_ = nullptr;
#else
    FcConfig* config_ = nullptr;
#endif
    std::map<std::string, FontFace> languageFaces_;
    std::map<std::pair<std::string, uint32_t>, FontFace> characterFaces_;
};

}  // namespace engine
