// Small text helpers: numbers and clock times as text, splitting at a separator, degrees to
// radians, and the translators' tool that turns a sheet into per-language string tables.
#pragma once

#include <string>
#include <vector>

class ZonTools {
  public:
    static std::string zonIntToStr(int value);
    // Fixed point with the given number of decimals (a negative count is 0), cut to the 63
    // characters of its buffer.
    static std::string zonFloatToStr(float value, int digits);
    // "mm:ss" below an hour, "hh:mm:ss" from an hour on.
    static std::string zonTimeToStr(int seconds);
    static float zonAngleToRadian(float degrees);
    // Pieces between separators; a separator at the very end adds no empty piece.
    static std::vector<std::string> zonSplit(const std::string& text, const std::string& separator);
    // Reads a comma-separated sheet whose first column holds texts of the loaded string table
    // and writes one string table per column into the writable directory.
    static void zonGameInfoHandle(const std::string& fileName);
};
