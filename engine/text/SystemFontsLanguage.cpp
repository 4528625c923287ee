// The language tag the face lookups key on, shared by the fontconfig and the shipped-file
// font lookups: lower case, dashes, and plain Chinese read as simplified.
#include "engine/text/SystemFonts.h"

#include <cctype>
#include <string>

namespace engine {

std::string SystemFonts::fontconfigLanguage(const std::string& code) {
    std::string lang;
    for (char c : code) {
        lang.push_back(c == '_' ? '-'
                                : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (lang == "zh" || lang == "zh-hans" || lang == "zh-sg") return "zh-cn";
    if (lang == "zh-hant" || lang == "zh-mo") return "zh-tw";
    if (lang.empty()) return "en";
    return lang;
}

}  // namespace engine
