// Locale-free double conversions: std::from_chars / to_chars, or a fallback on strtod and
// snprintf (whose locale is "C" where the fallback is used: a browser has no other).
#include "engine/io/RealText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace engine {

#if defined(__cpp_lib_to_chars)

bool parseReal(const char* first, const char* last, double& out) {
    auto result = std::from_chars(first, last, out);
    return first != last && result.ec == std::errc() && result.ptr == last;
}

std::string realToText(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

#else

bool parseReal(const char* first, const char* last, double& out) {
    return parseRealPortable(first, last, out);
}

std::string realToText(double value) {
    return realToTextPortable(value);
}

#endif

bool parseRealPortable(const char* first, const char* last, double& out) {
    if (first == last) return false;
    // strtod skips leading space and reads hexadecimal and "inf"; from_chars does neither.
    char c = *first;
    if (!(c == '-' || c == '.' || (c >= '0' && c <= '9'))) return false;
    for (const char* p = first; p != last; ++p) {
        if (*p == 'x' || *p == 'X') return false;
    }
    std::string text(first, last);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return false;
    out = value;
    return true;
}

std::string realToTextPortable(double value) {
    char buffer[64];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace engine
