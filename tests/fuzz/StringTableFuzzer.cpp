// Fuzzes the string-table load and the splitter of saved games: any table file loads or
// leaves the table empty, never with a backslash or "#" left in a text, and the pieces of
// any split join back to the text.
#include <unistd.h>

#include <filesystem>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/Language.h"
#include "engine/io/Log.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTools.h"

namespace {

std::string g_dir;

std::string scratchDir() {
    char pattern[] = "/tmp/tessel-fuzz-strings-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    std::string dir = made;
    g_dir = dir;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(g_dir, ignored);
    });
    engine::FileUtils::makeDirectories(dir + "/strings");
    engine::FileUtils::instance().setSearchPaths({dir});
    engine::setLanguageOverride("en");
    engine::setLogSink([](const std::string&) {});
    return dir;
}

void checkSplit(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces = ZonTools::zonSplit(text, separator);
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) joined += (i ? separator : "") + pieces[i];
    std::string expected = text;
    if (expected.size() >= separator.size() &&
        expected.compare(expected.size() - separator.size(), separator.size(), separator) == 0) {
        expected.erase(expected.size() - separator.size());
    }
    if (joined != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = scratchDir();
    std::string text(reinterpret_cast<const char*>(data), size);
    checkSplit(text, "#");
    checkSplit(text, "|");
    checkSplit(text, "ab");

    std::ofstream(dir + "/strings/gameinfo_en.plist", std::ios::binary | std::ios::trunc) << text;
    ZonTextManager::releaseInstance();
    ZonTextManager* strings = ZonTextManager::getInstance();
    if (!strings) std::abort();
    for (const char* key : {"str_ok", "title_help", "a"}) {
        std::string value = strings->getStringByName(key);
        if (value.find('\\') != std::string::npos || value.find('#') != std::string::npos) {
            std::abort();
        }
        // The reverse lookup finds a key with exactly that text.
        std::string back = strings->getStringKey(value);
        if (!value.empty() && strings->getStringByName(back) != value) std::abort();
    }
    return 0;
}
