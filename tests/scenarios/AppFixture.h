// What the whole-app scenario tests share: the game (not the gallery) run headless on a
// script written into the test's folder, one data folder for every run of a test (so a
// second run is a restart), and small readers for dumps and the stored settings.
#pragma once

#include <sys/stat.h>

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
        size_t begin = 0, end = 0;
        const std::string text = settingsText();
        if (!valueSpan(text, key, "integer", begin, end)) return -1000;
        return std::atoi(text.substr(begin, end - begin).c_str());
    }
    // The stored string under key (empty for an empty string or none).
    std::string storedString(const std::string& key) {
        size_t begin = 0, end = 0;
        const std::string text = settingsText();
        if (!valueSpan(text, key, "string", begin, end)) return "";
        return text.substr(begin, end - begin);
    }
    // Writes another integer under key straight into the stored file (the game is not running).
    bool replaceStoredInt(const std::string& key, int value) {
        size_t begin = 0, end = 0;
        std::string text = settingsText();
        if (!valueSpan(text, key, "integer", begin, end)) return false;
        text.replace(begin, end - begin, std::to_string(value));
        std::ofstream(dir + "/data/settings.plist") << text;
        return true;
    }
    // The settings file's inode: a save writes a new file and renames it over the old one.
    ino_t settingsInode() {
        struct stat st {};
        return ::stat((dir + "/data/settings.plist").c_str(), &st) == 0 ? st.st_ino : 0;
    }

  private:
    // Where the text of the <tag> element after <key>key</key> begins and ends; false when the
    // key is missing or holds another kind of value. An empty element (<string />) is empty.
    static bool valueSpan(const std::string& text, const std::string& key, const std::string& tag,
                          size_t& begin, size_t& end) {
        size_t at = text.find("<key>" + key + "</key>");
        if (at == std::string::npos) return false;
        at = text.find_first_not_of(" \t\r\n", at + key.size() + 11);
        if (at == std::string::npos) return false;
        if (text.compare(at, tag.size() + 4, "<" + tag + " />") == 0) {
            begin = end = at;
            return true;
        }
        const std::string open = "<" + tag + ">";
        if (text.compare(at, open.size(), open) != 0) return false;
        begin = at + open.size();
        end = text.find("</" + tag + ">", begin);
        return end != std::string::npos;
    }

    int _runs = 0;
};
