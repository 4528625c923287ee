// Fuzzes the property-list reader: any bytes must give true or false, never a crash, and
// whatever is accepted must write out and read back to the same dictionary.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::ValueMap map;
    if (!engine::parsePropertyList(text, map)) return 0;
    std::string written;
    // Text read from XML never holds a NUL, so writing back must work.
    if (!engine::serializePropertyList(map, written)) std::abort();
    engine::ValueMap again;
    if (!engine::parsePropertyList(written, again) || !(again == map)) std::abort();
    return 0;
}
