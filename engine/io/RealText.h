// Doubles to text and back, independent of the locale: the shortest text that reads back to
// the same value. The standard library's own conversions where it has them for doubles
// (the browser build's library does not).
#pragma once

#include <string>

namespace engine {

// Reads exactly [first, last) as a double; false when any of it is not a number.
bool parseReal(const char* first, const char* last, double& out);
std::string realToText(double value);

// The fallback on strtod and snprintf, used where the library lacks the conversions for
// doubles; built everywhere so that it is tested everywhere.
bool parseRealPortable(const char* first, const char* last, double& out);
std::string realToTextPortable(double value);

}  // namespace engine
