// What the whole-app scenario tests share: the game (not the gallery) run headless on a
// script written into the test's folder, one data folder for every run of a test (so a
// second run is a restart), and small readers for dumps and the stored settings.
#pragma once

#include <sys/stat.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/scenarios/ScenarioFixture.h"

// Keys of the stored settings the menu and its dialogs write.
inline const char* const kDifficultyKey = "sdjksfldsffmmf3743f";
inline const char* const kChessColorKey = "dakhfdjaklhgfajkdejx";
inline const char* const kFirstOrderKey = "dgkgkmqdola45mcza2d";
inline const char* const kGuidedKey = "23u98ueddrioiueouio";
inline const char* const kSingleRecordKey = "ajadyhgerjhacjskkdsds";
inline const char* const kDoubleRecordKey = "kdjaedlkdfajkldkemnm";

// The first direct child of the scene of this type with the panel tag and z-order.
inline const Json* panelOn(const Json& scene, const std::string& type) {
    for (const Json& child : scene["children"].items)
        if (child["type"].text == type && child["tag"].number == 16716340 &&
            child["z"].number == 900)
            return &child;
    return nullptr;
}

inline int eventCount(const Json& dump, const std::string& kind, const std::string& call) {
    int n = 0;
    for (const Json& e : dump["events"].items)
        if (e["kind"].text == kind && e["call"].text == call) ++n;
    return n;
}

// Every node of the tree of this type, depth first.
inline void collect(const Json& node, const std::string& type, std::vector<const Json*>& out) {
    if (node["type"].text == type) out.push_back(&node);
    for (const Json& child : node["children"].items) collect(child, type, out);
}

class AppFixture : public ScenarioFixture {
  protected:
    // Runs tessel headless on the script text; the exit code, stderr in err.
    int runApp(const std::string& script, std::string& err, const std::string& options = "") {
        const std::string path = dir + "/script" + std::to_string(++_runs) + ".txt";
        {
            std::ofstream out(path);
            out << script;
        }
        std::string cmd = "cd '" + dir + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                          "SDL_NO_SIGNAL_HANDLERS=1 '" + TESSEL_BINARY + "' --headless " + options +
                          " --seed 7 --data-dir '" + dir + "/data' --script '" + path + "' 2> '" +
                          dir + "/err.txt'";
        int status = std::system(cmd.c_str());
        err = readFile(dir + "/err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string settingsText() { return readFile(dir + "/data/settings.plist"); }
    // The stored integer under key, or -1000 when it is not there.
    int storedInt(const std::string& key) {
        std::smatch m;
        const std::string text = settingsText();
        std::regex re("<key>" + key + "</key>\\s*<integer>(-?[0-9]+)</integer>");
        return std::regex_search(text, m, re) ? std::stoi(m[1]) : -1000;
    }
    // The stored string under key (empty for an empty string or none).
    std::string storedString(const std::string& key) {
        std::smatch m;
        const std::string text = settingsText();
        std::regex re("<key>" + key + "</key>\\s*<string>([^<]*)</string>");
        return std::regex_search(text, m, re) ? std::string(m[1]) : std::string();
    }
    // The settings file's inode: a save writes a new file and renames it over the old one.
    ino_t settingsInode() {
        struct stat st {};
        return ::stat((dir + "/data/settings.plist").c_str(), &st) == 0 ? st.st_ino : 0;
    }

  private:
    int _runs = 0;
};
