// The device language as a two-letter code ("en", "fr", "zh"), from the environment or
// from the --lang override.
#pragma once

#include <string>

namespace engine {

// The override when set, else the first non-empty of LANGUAGE, LC_ALL, LC_MESSAGES, LANG:
// its first two letters in lower case. "C", "POSIX" and anything without two leading
// letters mean "en".
std::string deviceLanguage();

// Sets the language for the whole run (the --lang option); an empty code clears it.
void setLanguageOverride(const std::string& code);

}  // namespace engine
