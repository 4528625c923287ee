// Fuzzes the settings store's reader: any bytes give true or false, never a crash; what it
// keeps (every key whose value was good) writes out and reads back, strictly, the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/PropertyList.h"
#include "engine/io/Settings.h"
#include "tests/fuzz/PlistRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietLog();
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::ValueMap map;
    if (!engine::Settings::parse(text, map)) return 0;
    // Bad values were left out, so the written store has none: the strict reader takes it.
    checkRoundTrip(map);
    return 0;
}
