// UTF-8 decoding and encoding for the text code: code points in, code points out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Utf8 {
  public:
    // Malformed bytes become U+FFFD, so a broken string still shows something.
    static std::vector<uint32_t> decode(const std::string& text);
    static void append(std::string& out, uint32_t codepoint);
    static std::string encode(const std::vector<uint32_t>& codepoints, size_t begin, size_t end);
};

}  // namespace engine
