// Key names for scripts and logs.
#include "engine/input/KeyCode.h"

#include <cctype>

namespace engine {

namespace {
// Translates between key names and codes: special keys come from a table, letters and digits from
// arithmetic on the enum's consecutive values. A chord is split at its plus signs, and its last
// part goes through the same lookup as a plain name.
struct Named {
    const char* name;
    KeyCode code;
};
// For a code listed twice, keyCodeName returns the first entry, so Back is written "back"; an
// alias belongs after the preferred name.
const Named kNames[] = {
    {"back", KeyCode::Back},   {"escape", KeyCode::Back}, {"menu", KeyCode::Menu},
    {"enter", KeyCode::Enter}, {"space", KeyCode::Space}, {"tab", KeyCode::Tab},
    {"up", KeyCode::Up},       {"down", KeyCode::Down},   {"left", KeyCode::Left},
    {"right", KeyCode::Right}, {"f11", KeyCode::F11},
};
}  // namespace

KeyCode keyCodeFromName(const std::string& raw) {
    std::string name;
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char c : raw) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Named& n : kNames)
        if (name == n.name) return n.code;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (name[0] - '0'));
    return KeyCode::Unknown;
}

bool parseKeyChord(const std::string& raw, KeyCode& code, int& modifiers) {
    code = KeyCode::Unknown;
    modifiers = kModNone;
    std::string text;
    for (char c : raw) text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "ctrl+shift+z" sets the bits 2 and 1, giving 3, and leaves "z" as the key. "ctrl+" leaves an
    // empty key and fails, with modifiers already set.
    size_t start = 0;
    for (size_t plus; (plus = text.find('+', start)) != std::string::npos; start = plus + 1) {
        std::string mod = text.substr(start, plus - start);
        if (mod == "ctrl" || mod == "control")
            modifiers |= kModCtrl;
        else if (mod == "alt")
            modifiers |= kModAlt;
        else if (mod == "shift")
            modifiers |= kModShift;
        else
            return false;
    }
    code = keyCodeFromName(text.substr(start));
    return code != KeyCode::Unknown;
}

std::string keyCodeName(KeyCode code) {
    for (const Named& n : kNames)
        if (n.code == code) return n.name;
    int c = static_cast<int>(code);
    if (c >= static_cast<int>(KeyCode::A) && c <= static_cast<int>(KeyCode::Z))
        return std::string(1, static_cast<char>('a' + c - static_cast<int>(KeyCode::A)));
    if (c >= static_cast<int>(KeyCode::Digit0) && c <= static_cast<int>(KeyCode::Digit9))
        return std::string(1, static_cast<char>('0' + c - static_cast<int>(KeyCode::Digit0)));
    return "unknown";
}

}  // namespace engine
