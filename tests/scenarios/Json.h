// A small JSON reader for the scenario tests' dumps (objects, arrays, strings, numbers,
// booleans, null); parse() returns false on anything malformed.
#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// Reads text by recursive descent: parse() hands one index to parseValue(), which calls itself for
// nested values and parseString() for keys and strings, each leaving the index just past what it
// consumed. A failure at any depth returns false straight up to parse(). One node type serves
// every kind, so kind tells which of the other members was filled. Looking up a missing key or
// index yields a shared Null value, so chained lookups need no checks but read as 0, false or
// empty text.
class Json {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    // Only whitespace may follow the value, so "1 2" fails. Pass a fresh Json: out is not cleared
    // first, and after a failure it may hold the part already read.
    static bool parse(const std::string& text, Json& out) {
        size_t i = 0;
        if (!parseValue(text, i, out)) return false;
        skip(text, i);
        return i == text.size();
    }

    Kind kind = Kind::Null;
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    const Json& operator[](const std::string& key) const {
        // Static, so the returned reference outlives the call.
        static const Json none;
        auto it = fields.find(key);
        return it == fields.end() ? none : it->second;
    }
    const Json& operator[](size_t index) const {
        static const Json none;
        return index < items.size() ? items[index] : none;
    }

  private:
    static void skip(const std::string& s, size_t& i) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i;
    }
    // Callers must check that i is within s; the text is appended to out.
    static bool parseString(const std::string& s, size_t& i, std::string& out) {
        if (s[i] != '"') return false;
        ++i;
        while (i < s.size() && s[i] != '"') {
            if (s[i] == '\\') {
                if (++i >= s.size()) return false;
                char c = s[i];
                if (c == 'n')
                    out += '\n';
                else if (c == 't')
                    out += '\t';
                else if (c == 'r')
                    out += '\r';
                else if (c == 'u') {
                    // i stands on the 'u', so its last digit is at i + 4; the shared ++i below
                    // then steps past that digit.
                    if (i + 4 >= s.size()) return false;
                    out += static_cast<char>(std::strtol(s.substr(i + 1, 4).c_str(), nullptr, 16));
                    i += 4;
                } else
                    out += c;
                ++i;
            } else {
                out += s[i++];
            }
        }
        if (i >= s.size()) return false;
        ++i;
        return true;
    }
    static bool parseValue(const std::string& s, size_t& i, Json& out) {
        skip(s, i);
        if (i >= s.size()) return false;
        char c = s[i];
        if (c == '{') {
            out.kind = Kind::Object;
            ++i;
            skip(s, i);
            if (i < s.size() && s[i] == '}') return ++i, true;
            while (true) {
                skip(s, i);
                std::string key;
                if (i >= s.size() || !parseString(s, i, key)) return false;
                skip(s, i);
                if (i >= s.size() || s[i] != ':') return false;
                ++i;
                // The value is parsed in place inside the map. After a comma the loop demands
                // another key, so {"a":1,} fails.
                if (!parseValue(s, i, out.fields[key])) return false;
                skip(s, i);
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                if (i < s.size() && s[i] == '}') return ++i, true;
                return false;
            }
        }
        if (c == '[') {
            out.kind = Kind::Array;
            ++i;
            skip(s, i);
            if (i < s.size() && s[i] == ']') return ++i, true;
            while (true) {
                out.items.emplace_back();
                // Recursion grows only the new element's own items, so this reference stays valid.
                if (!parseValue(s, i, out.items.back())) return false;
                skip(s, i);
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                if (i < s.size() && s[i] == ']') return ++i, true;
                return false;
            }
        }
        if (c == '"') {
            out.kind = Kind::String;
            return parseString(s, i, out.text);
        }
        if (s.compare(i, 4, "true") == 0)
            return out.kind = Kind::Bool, out.flag = true, i += 4, true;
        if (s.compare(i, 5, "false") == 0) return out.kind = Kind::Bool, i += 5, true;
        // kind and flag rely on their defaults here and for false.
        if (s.compare(i, 4, "null") == 0) return i += 4, true;
        char* end = nullptr;
        out.number = std::strtod(s.c_str() + i, &end);
        // Text that starts no known value ends here, as strtod then consumes nothing; for "12," it
        // stops two characters on, at the comma.
        if (end == s.c_str() + i) return false;
        out.kind = Kind::Number;
        i = static_cast<size_t>(end - s.c_str());
        return true;
    }
};
