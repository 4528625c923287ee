// What the desktop platform side answers the game: its own defaults (a splash for Chinese
// players, no banner, no rate or more-games button, an about button), each overridable by a
// --platform key, so a headless script can reach every branch of the game.
#pragma once

#include <map>
#include <string>
#include <vector>

struct DesktopAnswers {
    enum class Reward { Ok, Fail, None };  // reward=ok|fail|none
    enum class Exit { Ask, Yes, No };      // exit=yes|no; Ask shows the exit view

    bool splash = false;
    bool banner = false;
    bool rate = false;
    bool about = true;
    bool more = false;
    std::string age;  // empty: the splash prints its own default
    Reward reward = Reward::Ok;
    Exit exit = Exit::Ask;

    // The defaults for the device language, then the overrides. A value that is not one of
    // the key's choices, or an unknown key, keeps the default and is described in problems.
    static DesktopAnswers from(const std::map<std::string, std::string>& overrides,
                               const std::string& language, std::vector<std::string>* problems);
    // From the command line's --platform pairs and the device language; each problem is
    // logged once per run.
    static DesktopAnswers current();
};
