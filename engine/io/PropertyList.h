// XML property lists: a dictionary of strings, integers, reals, booleans, dictionaries and
// arrays, read from and written to text or files. Bad input is refused with one log line.
#pragma once

#include <string>
#include <vector>

#include "engine/io/Value.h"

namespace engine {

// Reads the dictionary at the root of the file. On any failure (missing file, broken XML, a
// root that is not a dictionary, an unknown tag, a bad number) logs one line, returns false
// and leaves out untouched; on success replaces out. A key that appears twice keeps its first
// value.
bool readPropertyList(const std::string& path, ValueMap& out);
bool parsePropertyList(const std::string& text, ValueMap& out);

// Like parsePropertyList, but reads each key of the root dictionary on its own: a key whose
// value is bad (a number out of range, an unknown tag, a broken value nested inside it) is
// left out with a log line and its name added to skipped; the other keys are kept. Only text
// that is no property-list dictionary at all fails. origin names the text in log lines.
bool parsePropertyListKeys(const std::string& text, ValueMap& out, const std::string& origin,
                           std::vector<std::string>* skipped = nullptr);

// Turns the dictionary into property-list text. Null values are left out (the format has no
// null). Fails, with a log line, on text holding a NUL character or on an infinite or NaN
// real, which the format cannot hold.
bool serializePropertyList(const ValueMap& map, std::string& out);

// Writes the dictionary to a file, replacing it atomically: the text goes to a temporary file
// beside it, is synced to disk and then renamed over the old file.
bool writePropertyList(const std::string& path, const ValueMap& map);

}  // namespace engine
