// Device language from the locale environment, as the game's text tables expect it.
#include "engine/io/Language.h"

#include <cstdlib>

namespace engine {

namespace {

std::string& languageOverride() {
    static std::string code;
    return code;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string twoLetters(const std::string& value) {
    if (value.size() < 2 || !isAsciiLetter(value[0]) || !isAsciiLetter(value[1])) return "en";
    // "C.UTF-8" and "POSIX" are not languages; the game shows English for them.
    if (value.compare(0, 5, "POSIX") == 0) return "en";
    return std::string{lower(value[0]), lower(value[1])};
}

}  // namespace

std::string deviceLanguage() {
    if (!languageOverride().empty()) return twoLetters(languageOverride());
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && value[0]) return twoLetters(value);
    }
    return "en";
}

void setLanguageOverride(const std::string& code) {
    languageOverride() = code;
}

}  // namespace engine
