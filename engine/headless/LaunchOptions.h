// The desktop program's command line, parsed once and readable by every layer
// (the platform side reads its --platform answers here).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Size.h"

namespace engine {

class LaunchOptions {
  public:
    static LaunchOptions& instance();

    // --headless --script FILE --lang CODE --data-dir DIR --seed N --platform k=v,...
    // --gallery --game single|double --window WxH --help --version. False with a message
    // in error on anything else.
    bool parse(const std::vector<std::string>& args, std::string& error);

    bool help = false;
    bool version = false;
    bool headless = false;
    bool gallery = false;
    // "single" or "double": open the game screen of that game type at once; empty: no.
    std::string game;
    std::string script;
    std::string lang;
    std::string dataDir;
    bool hasSeed = false;
    uint32_t seed = 0;
    Size windowSize{450, 800};
    bool hasWindowSize = false;  // --window given: it wins over the remembered window
    std::map<std::string, std::string> platform;

    // The --platform answer for key, or fallback when not given.
    std::string platformValue(const std::string& key, const std::string& fallback = "") const;
    static const char* usage();

    // The sides --window takes, in pixels: what displays show, from a small phone's
    // narrow side to an 8K screen's long one.
    static constexpr unsigned kMinWindowSide = 120;
    static constexpr unsigned kMaxWindowSide = 8192;

  private:
    LaunchOptions() = default;
};

}  // namespace engine
