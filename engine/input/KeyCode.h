// Key codes the game sees. Back is shared by the phone's back key, Escape and Backspace.
#pragma once

#include <string>

namespace engine {

enum class KeyCode {
    Unknown = 0,
    Back,
    Menu,
    Enter,
    Space,
    Tab,
    Up,
    Down,
    Left,
    Right,
    F11,
    // Letters and digits follow in order, so code arithmetic maps them.
    A,
    Z = A + 25,
    Digit0,
    Digit9 = Digit0 + 9,
};

// The key of a lower-case letter: letterKey('q').
constexpr KeyCode letterKey(char c) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
}

// Modifier keys held with a key, as bits.
enum KeyModifier : int {
    kModNone = 0,
    kModShift = 1,
    kModCtrl = 2,
    kModAlt = 4,
};

// "back", "enter", "a", "7"...: the names scripts use; Unknown for anything else.
KeyCode keyCodeFromName(const std::string& name);
std::string keyCodeName(KeyCode code);
// A key with its modifiers, as scripts write it: "ctrl+z", "shift+tab", "alt+enter", "f11".
// False (code Unknown) for an unknown key or modifier.
bool parseKeyChord(const std::string& text, KeyCode& code, int& modifiers);

}  // namespace engine
