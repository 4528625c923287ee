// Keeps a list of the requests the game makes of its sound and platform sides, so that
// headless scripts can check them ("the tap played its sound"). Off unless a run enables it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class EventRecorder {
  public:
    struct Entry {
        int64_t timeMs = 0;
        std::string kind;  // "sound", "platform", ...
        std::string call;  // "playEffect", "showRewardAd", ...
        std::vector<std::string> args;
    };

    static EventRecorder& instance();

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Main thread. Does nothing while recording is off.
    void record(const std::string& kind, const std::string& call,
                const std::vector<std::string>& args = {});
    // Everything recorded since the last take, oldest first.
    std::vector<Entry> take();
    size_t size() const { return _entries.size(); }

  private:
    EventRecorder() = default;
    bool _enabled = false;
    std::vector<Entry> _entries;
};

}  // namespace engine
