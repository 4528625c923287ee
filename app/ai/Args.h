// The options of one tessel-ai command: "--name value" pairs and bare words, checked against
// the names the command knows, with integer reading that reports bad values.
#pragma once

#include <map>
#include <string>
#include <vector>

class Args {
  public:
    // Reads argv[first ..]. Flags listed in `flags` take no value. Returns false (with a line
    // on stderr) for an unknown option, a missing value, or a bare word when the command
    // takes none (a stray word is a mistake that would otherwise go unnoticed).
    bool parse(int argc, char** argv, int first, const std::vector<std::string>& known,
               const std::vector<std::string>& flags = {}, bool takesWords = false);
    bool has(const std::string& name) const { return values.count(name) != 0; }
    // The option as an int within [lo, hi], or def when absent. False for a bad value.
    bool getInt(const std::string& name, long long lo, long long hi, long long def,
                long long& out) const;
    std::string get(const std::string& name, const std::string& def) const;
    const std::vector<std::string>& words() const { return positional; }

  private:
    std::map<std::string, std::string> values;
    std::vector<std::string> positional;
};
