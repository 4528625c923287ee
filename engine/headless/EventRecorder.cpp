// Event recorder: a time-stamped list drained by each headless dump.
#include "engine/headless/EventRecorder.h"

#include "engine/core/Clock.h"

namespace engine {

EventRecorder& EventRecorder::instance() {
    static EventRecorder recorder;
    return recorder;
}

void EventRecorder::record(const std::string& kind, const std::string& call,
                           const std::vector<std::string>& args) {
    if (!_enabled) return;
    _entries.push_back(Entry{Clock::nowMs(), kind, call, args});
}

std::vector<EventRecorder::Entry> EventRecorder::take() {
    std::vector<Entry> out;
    out.swap(_entries);
    return out;
}

}  // namespace engine
