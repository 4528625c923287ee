// JSON writer: two-space indentation, numbers without trailing zeros.
#include "engine/headless/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace engine {

// Builds indented JSON text in _out, with _open as the stack of unfinished objects and arrays.
// Values, keys and opening brackets first call beforeValue, which writes the comma and line break
// they need. Inside an object each value must follow a key call, and each begin needs its matching
// end.
void JsonWriter::newline() {
    _out += '\n';
    _out.append(_open.size() * 2, ' ');
}

void JsonWriter::beforeValue() {
    // The key has already written the separator, so its value follows on the same line.
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (_open.empty()) return;
    Open& top = _open.back();
    if (top.inlined) {
        if (top.hasElement) _out += ", ";
        top.hasElement = true;
        return;
    }
    if (top.hasElement) _out += ',';
    top.hasElement = true;
    newline();
}

void JsonWriter::beginObject() {
    // Runs before the push because the separator belongs to the parent.
    beforeValue();
    _out += '{';
    _open.push_back(Open{});
}

void JsonWriter::endObject() {
    Open top = _open.back();
    // Popped before newline so that the closing bracket lines up with the parent's depth: closing
    // the second level indents by two spaces, not four. An empty object stays "{}".
    _open.pop_back();
    if (top.hasElement && !top.inlined) newline();
    _out += '}';
}

void JsonWriter::beginArray() {
    beforeValue();
    _out += '[';
    _open.push_back(Open{});
}

void JsonWriter::beginInlineArray() {
    beforeValue();
    _out += '[';
    _open.push_back(Open{false, true});
}

void JsonWriter::endArray() {
    Open top = _open.back();
    _open.pop_back();
    if (top.hasElement && !top.inlined) newline();
    _out += ']';
}

void JsonWriter::key(const std::string& name) {
    beforeValue();
    _out += escape(name);
    _out += ": ";
    _afterKey = true;
}

void JsonWriter::value(const std::string& text) {
    beforeValue();
    _out += escape(text);
}

void JsonWriter::value(double number) {
    beforeValue();
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(number)) {
        _out += "null";
        return;
    }
    char buffer[32];
    // Three decimals are plenty for design units and keep dumps stable across platforms.
    double rounded = std::round(number * 1000.0) / 1000.0;
    // For example, -0.0004 rounds to negative zero, which compares equal to 0 and is replaced.
    if (rounded == 0) rounded = 0;  // no "-0"
    std::snprintf(buffer, sizeof buffer, "%.3f", rounded);
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point stops the zero trimming, so 100 goes from "100.000" to "100." and then "100"; 1.5
    // ends as "1.5".
    if (!s.empty() && s.back() == '.') s.pop_back();
    _out += s;
}

void JsonWriter::value(long long number) {
    beforeValue();
    _out += std::to_string(number);
}

void JsonWriter::value(bool flag) {
    beforeValue();
    _out += flag ? "true" : "false";
}

void JsonWriter::null() {
    beforeValue();
    _out += "null";
}

std::string JsonWriter::escape(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and land in the control
    // character branch; they are copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace engine
