// Text helpers for the clock, the counters and the saved-game reader, and the sheet tool.
#include "kit/ZonTools.h"

#include <algorithm>
#include <cstdio>

#include "engine/io/DataFolderLock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/io/Value.h"
#include "kit/ZonTextManager.h"

namespace {
// The sheet's columns, in order: the loaded language first, then the translations.
const char* const kSheetTables[] = {"gameinfo_zh.plist", "gameinfo_ja.plist", "gameinfo_ko.plist",
                                    "gameinfo_de.plist", "gameinfo_fr.plist", "gameinfo_ru.plist",
                                    "gameinfo_it.plist"};
constexpr int kSheetColumns = 7;
}  // namespace

std::string ZonTools::zonIntToStr(int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

std::string ZonTools::zonFloatToStr(float value, int digits) {
    // A negative precision is not a format at all. A float has at most 149 decimals of its
    // own, so any precision past that prints the same first 63 characters the buffer keeps.
    digits = std::clamp(digits, 0, 160);
    char format[64];
    std::snprintf(format, sizeof format, "%s%df", "%.", digits);
    char buffer[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value));
#pragma GCC diagnostic pop
    return buffer;
}

std::string ZonTools::zonTimeToStr(int seconds) {
    char buffer[32];
    int hours = seconds / 3600;
    int minutes = (seconds % 3600) / 60;
    int rest = seconds % 60;
    if (seconds < 3600) {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, rest);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, minutes, rest);
    }
    return buffer;
}

float ZonTools::zonAngleToRadian(float degrees) {
    return static_cast<float>(static_cast<double>(degrees) * 3.1415927 / 180.0);
}

std::vector<std::string> ZonTools::zonSplit(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    // An empty separator would match everywhere without moving on: the whole text is one piece.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    size_t found = text.find(separator, start);
    while (found != std::string::npos) {
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
        if (start >= text.size()) break;
        found = text.find(separator, start);
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

void ZonTools::zonGameInfoHandle(const std::string& fileName) {
    engine::FileUtils& files = engine::FileUtils::instance();
    std::string path = files.fullPath(fileName);
    if (path.empty() || !files.exists(path)) return;
    std::string text;
    if (!files.readText(path, text)) return;

    engine::ValueMap tables[kSheetColumns];
    ZonTextManager* strings = ZonTextManager::getInstance();
    for (const std::string& line : zonSplit(text, "\n")) {
        if (line.empty()) continue;
        std::vector<std::string> columns = zonSplit(line, ",");
        if (columns.empty() || columns[0].empty()) continue;
        std::string key = strings->getStringKey(columns[0]);
        if (key.empty()) {
            engine::log("------>%s", columns[0].c_str());
            continue;
        }
        // Columns past the seventh have no table to go to and are left out.
        size_t used = std::min<size_t>(columns.size(), kSheetColumns);
        for (size_t j = 0; j < used; ++j) tables[j][key] = engine::Value(columns[j]);
    }

    std::string dir = files.writableDir();
    // The folder of another running copy of the game is not ours to write.
    if (dir.empty() || !engine::DataFolderLock::mayWrite()) return;
    for (int i = 0; i < kSheetColumns; ++i) {
        engine::writePropertyList(dir + kSheetTables[i], tables[i]);
    }
}
