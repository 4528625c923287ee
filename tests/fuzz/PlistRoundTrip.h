// What the property-list and settings-store fuzzers share: a silent log, and the check that
// an accepted dictionary writes out and reads back, with the strict reader, the same.
#pragma once

#include <cstdlib>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/PropertyList.h"

// Once per process: the readers' log lines about bad input would drown the fuzzer's own.
inline void quietLog() {
    static bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
}

// Aborts, so that the fuzzer keeps the input, when map does not survive a write and a read.
// Text read from XML never holds a NUL, so the write itself must work.
inline void checkRoundTrip(const engine::ValueMap& map) {
    std::string written;
    if (!engine::serializePropertyList(map, written)) std::abort();
    engine::ValueMap again;
    if (!engine::parsePropertyList(written, again) || !(again == map)) std::abort();
}
