// Fuzzes the property-list reader: any bytes must give true or false, never a crash, and
// whatever is accepted must write out and read back to the same dictionary.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/PropertyList.h"
#include "tests/fuzz/PlistRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietLog();
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::ValueMap map;
    if (!engine::parsePropertyList(text, map)) return 0;
    checkRoundTrip(map);
    return 0;
}
