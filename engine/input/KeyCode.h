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
    // Letters and digits follow in order, so code arithmetic maps them.
    A,
    Z = A + 25,
    Digit0,
    Digit9 = Digit0 + 9,
};

// "back", "enter", "a", "7"...: the names scripts use; Unknown for anything else.
KeyCode keyCodeFromName(const std::string& name);
std::string keyCodeName(KeyCode code);

}  // namespace engine
