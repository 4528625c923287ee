// Fuzzes the settings store's reader: any bytes give true or false, never a crash; what it
// keeps (every key whose value was good) writes out and reads back, strictly, the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/io/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::ValueMap map;
    if (!engine::Settings::parse(text, map)) return 0;
    std::string written;
    if (!engine::serializePropertyList(map, written)) std::abort();
    // Bad values were left out, so the written store has none: the strict reader takes it.
    engine::ValueMap again;
    if (!engine::parsePropertyList(written, again) || !(again == map)) std::abort();
    return 0;
}
