// Loading the string table by device language, with the English fallback, and the lookups.
#include "kit/ZonTextManager.h"

#include <new>

#include "engine/io/FileUtils.h"
#include "engine/io/Language.h"
#include "engine/io/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/io/Value.h"

namespace {

ZonTextManager* s_instance = nullptr;

const char* const kTableName = "strings/gameinfo.plist";
const char* const kEnglishTable = "strings/gameinfo_en.plist";

// Per language: the table's suffix, whether labels use a font file, and the font size factor
// (0 keeps the start value 1.0). Languages not listed use the English row at the end.
struct LanguageRow {
    const char* code;
    const char* suffix;
    bool useFontFile;
    float scale;
};
const LanguageRow kLanguages[] = {
    {"zh", "_zh", true, 0},      {"ja", "_ja", false, 0.95f}, {"fr", "_fr", false, 0.9f},
    {"it", "_it", false, 0.95f}, {"de", "_de", false, 0.92f}, {"es", "_sp", false, 0.95f},
    {"ru", "_ru", false, 0.9f},  {"hu", "_hu", false, 0.95f}, {"pt", "_pt", false, 0.9f},
    {"ko", "_ko", false, 0},     {"ar", "_ar", false, 0.95f}, {"tr", "_tr", false, 0.95f},
    {"uk", "_uk", false, 0.9f},  {"ro", "_ro", false, 0.95f}, {"be", "_be", false, 0.9f},
    {"nl", "_en", true, 0},      {"nb", "_en", true, 0},      {"pl", "_en", true, 0},
    {"bg", "_en", true, 0},
};
const LanguageRow kOtherLanguages = {"en", "_en", true, 0.95f};

const LanguageRow& rowFor(const std::string& language) {
    for (const LanguageRow& row : kLanguages) {
        if (language == row.code) return row;
    }
    return kOtherLanguages;
}

}  // namespace

ZonTextManager* ZonTextManager::getInstance() {
    if (!s_instance) {
        s_instance = new (std::nothrow) ZonTextManager();
        if (s_instance) s_instance->loadFFStringData();
    }
    return s_instance;
}

void ZonTextManager::releaseInstance() {
    if (!s_instance) return;
    ZonTextManager* old = s_instance;
    s_instance = nullptr;
    old->release();
}

bool ZonTextManager::isListedLanguage(const std::string& language) {
    return &rowFor(language) != &kOtherLanguages;
}

bool ZonTextManager::isRightToLeft() {
    const std::string language = engine::deviceLanguage();
    return language == "ar" || language == "he" || language == "fa" || language == "ur";
}

std::string ZonTextManager::tableFileFor(const std::string& language) {
    std::string name = kTableName;
    // The point before "plist" becomes the suffix and a point.
    name.replace(16, 1, std::string(rowFor(language).suffix) + ".");
    return name;
}

void ZonTextManager::loadFFStringData() {
    std::string language = engine::deviceLanguage();
    const LanguageRow& row = rowFor(language);
    _useFontFile = row.useFontFile;
    if (row.scale > 0) _fontScaleRate = row.scale;

    engine::FileUtils& files = engine::FileUtils::instance();
    std::string path = files.fullPath(tableFileFor(language));
    if (path.empty() || !files.exists(path)) path = files.fullPath(kEnglishTable);

    // A table that cannot be read (the reader logs why) leaves every lookup empty.
    if (path.empty()) {
        engine::log("strings: neither %s nor %s found", tableFileFor(language).c_str(),
                    kEnglishTable);
        return;
    }
    engine::ValueMap table;
    if (!engine::readPropertyList(path, table)) return;
    for (const auto& entry : table) {
        std::string text = entry.second.toText();
        replaceAll(text, "\\", "\n");
        replaceAll(text, "#", "\t");
        _strings.emplace(entry.first, text);
    }
}

std::string ZonTextManager::getStringByName(std::string key) const {
    auto it = _strings.find(key);
    return it == _strings.end() ? std::string() : it->second;
}

std::string ZonTextManager::getStringKey(const std::string& text) const {
    for (const auto& entry : _strings) {
        if (entry.second == text) return entry.first;
    }
    return std::string();
}

void ZonTextManager::replaceAll(std::string& str, std::string from, std::string to) {
    // An empty pattern would match at every position without end.
    if (from.empty()) return;
    size_t position = 0;
    while ((position = str.find(from, position)) != std::string::npos) {
        str.replace(position, from.size(), to);
        position += to.size();
    }
}

std::string ZonTextManager::getLocalImg(const std::string& name) {
    if (engine::deviceLanguage() == "zh") return name;
    // A name too short for an extension gets the suffix at its end.
    if (name.size() < 4) return name + "_en";
    std::string local = name;
    local.insert(local.size() - 4, "_en");
    return local;
}

void ZonTextManager::printAllString() const {
    for (const auto& entry : _strings) engine::log("%s", entry.second.c_str());
}
