// Property-list reading and writing on top of the XML parser.
#include "engine/io/PropertyList.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>

#include "engine/io/FileUtils.h"
#include "engine/io/Log.h"

namespace engine {

namespace {

// Deeper nesting than this is surely not one of our files, and would only exhaust the stack.
constexpr int kMaxDepth = 100;

// Turns the parsed XML tree into nested Values by recursion: readValue picks the type from the tag
// and hands containers to readDict and readArray, which call it back for each child. The first
// error logs its reason and travels up as false, up to the root dictionary, where key-by-key mode
// can stop it.
class Reader {
  public:
    // With keyByKey, a bad value under a key of the root dictionary leaves out that key
    // alone (its name goes to skipped) instead of failing the whole read.
    Reader(const std::string& origin, bool keyByKey, std::vector<std::string>* skipped)
        : _origin(origin), _keyByKey(keyByKey), _skipped(skipped) {}

    // Returns false in every case, so a caller can log and give up in one statement. The detail is
    // cut to 60 bytes, which keeps a huge text value from flooding the log.
    bool fail(const char* what, const std::string& detail = std::string()) {
        if (detail.empty()) {
            log("property list %s: %s", _origin.c_str(), what);
        } else {
            log("property list %s: %s '%.60s'", _origin.c_str(), what, detail.c_str());
        }
        return false;
    }

    // Accepts exactly one element inside the plist root, and it must be a dict. The root
    // dictionary is read at depth 1, the number readDict tests to tell root keys from nested ones.
    bool readRoot(const pugi::xml_document& doc, ValueMap& out) {
        pugi::xml_node root = doc.document_element();
        if (!root) return fail("no root element");
        if (std::strcmp(root.name(), "plist") != 0) return fail("root is not <plist>", root.name());
        // Starts as a null handle, which tests false; once it is set, a second element is refused.
        pugi::xml_node dict;
        for (pugi::xml_node child : root.children()) {
            if (!isContent(child)) continue;
            if (child.type() != pugi::node_element) return fail("stray text in <plist>");
            if (dict) return fail("more than one value in <plist>");
            dict = child;
        }
        if (!dict) return fail("empty <plist>");
        if (std::strcmp(dict.name(), "dict") != 0)
            return fail("root value is not <dict>", dict.name());
        return readDict(dict, out, 1);
    }

  private:
    // Whitespace between elements is kept by the parser (so that a string of spaces survives)
    // and skipped here.
    static bool isContent(const pugi::xml_node& node) {
        // Elements count, and so does text with at least one character that is not whitespace. Any
        // other node type is ignored.
        if (node.type() == pugi::node_element) return true;
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            for (const char* c = node.value(); *c; ++c) {
                if (!isSpace(*c)) return true;
            }
        }
        return false;
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // Joins all text and CDATA pieces in order, so a text "a" followed by a CDATA section "b"
    // gives "ab". Whitespace is kept as it stands; an element inside is an error.
    bool readText(const pugi::xml_node& node, std::string& out) {
        out.clear();
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                out += child.value();
            } else if (child.type() == pugi::node_element) {
                return fail("element inside a text value", child.name());
            }
        }
        return true;
    }

    // Used for numbers, where line breaks and indentation around the digits carry no meaning: "\n
    // 42 " gives "42". Text of whitespace alone gives an empty string, which the callers then
    // refuse.
    bool readTrimmed(const pugi::xml_node& node, std::string& out) {
        if (!readText(node, out)) return false;
        size_t begin = 0;
        size_t end = out.size();
        while (begin < end && isSpace(out[begin])) ++begin;
        while (end > begin && isSpace(out[end - 1])) --end;
        out = out.substr(begin, end - begin);
        return true;
    }

    // The depth passed in is that of the container holding this node; a nested dict or array is
    // read one level deeper. out is assigned only once the value has been read completely.
    bool readValue(const pugi::xml_node& node, Value& out, int depth) {
        const char* name = node.name();
        if (std::strcmp(name, "string") == 0) {
            std::string text;
            if (!readText(node, text)) return false;
            out = Value(std::move(text));
            return true;
        }
        if (std::strcmp(name, "integer") == 0) {
            std::string text;
            if (!readTrimmed(node, text)) return false;
            const char* first = text.data();
            const char* last = first + text.size();
            // from_chars takes a leading minus but no plus, so the plus is stepped over by hand.
            if (first != last && *first == '+') ++first;
            long long number = 0;
            auto result = std::from_chars(first, last, number);
            // The whole text must be used up: "12px" stops at 'p' and is refused, as is a number
            // too large for long long, which sets ec.
            if (first == last || result.ec != std::errc() || result.ptr != last) {
                return fail("bad integer", text);
            }
            out = Value(number);
            return true;
        }
        if (std::strcmp(name, "real") == 0) {
            std::string text;
            if (!readTrimmed(node, text)) return false;
            const char* first = text.data();
            const char* last = first + text.size();
            if (first != last && *first == '+') ++first;
            double number = 0.0;
            // from_chars ignores the locale, so "1.5" reads the same where the decimal sign is a
            // comma. It also accepts words such as "inf" and "nan", hence the finite check below.
            auto result = std::from_chars(first, last, number);
            // Infinities and NaN mean a broken file, not a size or a scale.
            if (first == last || result.ec != std::errc() || result.ptr != last ||
                !std::isfinite(number)) {
                return fail("bad real", text);
            }
            out = Value(number);
            return true;
        }
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            for (pugi::xml_node child : node.children()) {
                if (isContent(child)) return fail("content inside a boolean");
            }
            // The tag is known to be "true" or "false" here, so its first letter decides.
            out = Value(name[0] == 't');
            return true;
        }
        if (std::strcmp(name, "dict") == 0) {
            ValueMap map;
            if (!readDict(node, map, depth + 1)) return false;
            out = Value(std::move(map));
            return true;
        }
        if (std::strcmp(name, "array") == 0) {
            ValueVector vector;
            if (!readArray(node, vector, depth + 1)) return false;
            out = Value(std::move(vector));
            return true;
        }
        return fail("unknown tag", name);
    }

    // Children must alternate between a key and its value; haveKey remembers which of the two
    // comes next. With the root at depth 1, containers down to level 100 are read and one at level
    // 101 fails.
    bool readDict(const pugi::xml_node& node, ValueMap& out, int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        bool haveKey = false;
        std::string key;
        for (pugi::xml_node child : node.children()) {
            if (!isContent(child)) continue;
            if (child.type() != pugi::node_element) return fail("stray text in <dict>");
            if (!haveKey) {
                if (std::strcmp(child.name(), "key") != 0) {
                    return fail("expected <key> in <dict>", child.name());
                }
                if (!readText(child, key)) return false;
                haveKey = true;
                continue;
            }
            Value value;
            // Cleared before the value is read, so that after a left-out value the loop expects
            // the next key again.
            haveKey = false;
            if (!readValue(child, value, depth)) {
                // Only the root dictionary forgives. A bad value deeper down fails each container
                // around it until it arrives here, and then the whole root key is dropped. Errors
                // in the root's own structure, such as a missing key, still fail the read.
                if (!_keyByKey || depth != 1) return false;
                log("property list %s: key '%.60s' has a bad value; left out", _origin.c_str(),
                    key.c_str());
                if (_skipped) _skipped->push_back(key);
                continue;
            }
            // emplace does not overwrite: when a key comes twice, the value read first stays.
            out.emplace(key, std::move(value));
        }
        if (haveKey) return fail("key without a value", key);
        return true;
    }

    // One bad item fails the whole array, also in key-by-key mode; items are not dropped singly,
    // since that would shift the indexes of those after it.
    bool readArray(const pugi::xml_node& node, ValueVector& out, int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        for (pugi::xml_node child : node.children()) {
            if (!isContent(child)) continue;
            if (child.type() != pugi::node_element) return fail("stray text in <array>");
            Value value;
            if (!readValue(child, value, depth)) return false;
            out.push_back(std::move(value));
        }
        return true;
    }

    std::string _origin;
    bool _keyByKey = false;
    // Not owned and may be null; when set, it must outlive the reader.
    std::vector<std::string>* _skipped = nullptr;
};

// The shared path of all the read functions. origin serves only to name the source in log lines.
bool parseFrom(const std::string& text, ValueMap& out, const std::string& origin,
               bool keyByKey = false, std::vector<std::string>* skipped = nullptr) {
    pugi::xml_document doc;
    // parse_default alone would drop text nodes made only of whitespace.
    unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), options);
    if (!result) {
        log("property list %s: %s at byte %lld", origin.c_str(), result.description(),
            static_cast<long long>(result.offset));
        return false;
    }
    // Filled apart from out and swapped in at the end, so a failed read leaves the caller's map as
    // it was.
    ValueMap map;
    Reader reader(origin, keyByKey, skipped);
    if (!reader.readRoot(doc, map)) return false;
    out.swap(map);
    return true;
}

// Text goes to the XML library as a C string, which ends at the first NUL; without this check the
// rest would be lost silently.
bool hasNul(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

// The document is saved without the XML library's own escaping, which leaves a carriage
// return bare (a reader then folds "\r\n" into "\n"); every control character becomes a
// character reference instead, so any text reads back byte for byte.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // character below.
        unsigned char byte = static_cast<unsigned char>(c);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (byte < 0x20 && c != '\t' && c != '\n') {
            // A carriage return, byte 13, becomes "&#13;".
            out += "&#" + std::to_string(byte) + ";";
        } else {
            out += c;
        }
    }
    return out;
}

// Declared ahead because writeMap and writeValue call each other.
bool writeValue(pugi::xml_node parent, const Value& value);

bool writeMap(pugi::xml_node parent, const ValueMap& map) {
    pugi::xml_node dict = parent.append_child("dict");
    for (const auto& entry : map) {
        // The key is left out together with its null value, because readDict refuses a key with no
        // value after it.
        if (entry.second.isNull()) continue;
        if (hasNul(entry.first)) {
            log("property list: a key holds a NUL character; not written");
            return false;
        }
        std::string key = escaped(entry.first);
        dict.append_child("key").append_child(pugi::node_pcdata).set_value(key.c_str());
        if (!writeValue(dict, entry.second)) return false;
    }
    return true;
}

// Appends one element for the value under parent. On false the tree is left half built, so the
// caller must discard the document.
bool writeValue(pugi::xml_node parent, const Value& value) {
    switch (value.type()) {
        case Value::Type::Null:
            return true;
        case Value::Type::String: {
            if (hasNul(value.asString())) {
                log("property list: a string holds a NUL character; not written");
                return false;
            }
            std::string text = escaped(value.asString());
            pugi::xml_node node = parent.append_child("string");
            // An empty string stays an element without children, which readText reads back as
            // empty.
            if (!text.empty()) node.append_child(pugi::node_pcdata).set_value(text.c_str());
            return true;
        }
        case Value::Type::Real:
            if (!std::isfinite(value.asReal())) {
                log("property list: a real is not finite; not written");
                return false;
            }
            // A finite real shares the number code below; isInteger then picks the tag.
            [[fallthrough]];
        case Value::Type::Integer: {
            const char* tag = value.isInteger() ? "integer" : "real";
            std::string text = value.toText();
            parent.append_child(tag).append_child(pugi::node_pcdata).set_value(text.c_str());
            return true;
        }
        case Value::Type::Boolean:
            parent.append_child(value.asBoolean() ? "true" : "false");
            return true;
        case Value::Type::Dictionary:
            return writeMap(parent, value.asMap());
        case Value::Type::Array: {
            pugi::xml_node array = parent.append_child("array");
            for (const Value& item : value.asVector()) {
                if (!writeValue(array, item)) return false;
            }
            return true;
        }
    }
    // Reached only if the type matches none of the cases, each of which returns or falls into one
    // that does.
    return false;
}

// Collects the output that pugixml hands over in pieces. It holds a reference, so the string must
// outlive the writer.
class StringWriter : public pugi::xml_writer {
  public:
    explicit StringWriter(std::string& out) : _out(out) {}
    void write(const void* data, size_t size) override {
        _out.append(static_cast<const char*>(data), size);
    }

  private:
    std::string& _out;
};

}  // namespace

bool parsePropertyList(const std::string& text, ValueMap& out) {
    return parseFrom(text, out, "text");
}

// The lenient variant: bad values under root keys are left out and their names added to skipped,
// while broken XML or a wrong root still gives false.
bool parsePropertyListKeys(const std::string& text, ValueMap& out, const std::string& origin,
                           std::vector<std::string>* skipped) {
    return parseFrom(text, out, origin, true, skipped);
}

bool readPropertyList(const std::string& path, ValueMap& out) {
    std::string text;
    if (!FileUtils::instance().readText(path, text)) {
        log("property list %s: cannot read the file", path.c_str());
        return false;
    }
    return parseFrom(text, out, path);
}

// Builds the document in memory and swaps the finished text into out, which stays untouched when a
// value cannot be written.
bool serializePropertyList(const ValueMap& map, std::string& out) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    if (!writeMap(plist, map)) return false;
    std::string text;
    StringWriter writer(text);
    // Keys and strings were escaped by hand already; escaping again would turn "&amp;" into
    // "&amp;amp;". The tab indentation between elements is skipped by isContent on reading.
    doc.save(writer, "\t", pugi::format_default | pugi::format_no_escapes, pugi::encoding_utf8);
    out.swap(text);
    return true;
}

// Serializes before touching the file, so a map with an unwritable value leaves the existing file
// alone.
bool writePropertyList(const std::string& path, const ValueMap& map) {
    std::string text;
    if (!serializePropertyList(map, text)) return false;
    return FileUtils::instance().writeFileAtomically(path, text);
}

}  // namespace engine
