// The tournament protocol's line grammar: a command word and its arguments, or a stone line
// "x,y,c" inside a BOARD block. Numbers are small non-negative integers; anything else is BAD.
#include "app/ai/ProtocolParser.h"

#include <cctype>

namespace {

// A cursor over one line.
struct Reader {
    const std::string& s;
    size_t i = 0;

    void skipSpace() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    }
    bool atEnd() {
        skipSpace();
        return i >= s.size();
    }
    std::string word() {
        skipSpace();
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        std::string w = s.substr(i, j - i);
        i = j;
        return w;
    }
    // A non-negative number of at most 9 digits.
    bool number(int& out) {
        skipSpace();
        size_t j = i;
        long v = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) && j - i < 10) {
            v = v * 10 + (s[j] - '0');
            ++j;
        }
        if (j == i || j - i > 9) return false;
        if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) return false;
        out = static_cast<int>(v);
        i = j;
        return true;
    }
    bool comma() {
        skipSpace();
        if (i < s.size() && s[i] == ',') {
            ++i;
            return true;
        }
        return false;
    }
};

std::string upper(std::string w) {
    for (auto& ch : w) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return w;
}

ProtocolLine bad(const std::string& why) {
    ProtocolLine l;
    l.kind = ProtocolLine::BAD;
    l.error = why;
    return l;
}

// "x,y" followed by the end of the line.
bool cell(Reader& r, ProtocolLine& l) {
    return r.number(l.a) && r.comma() && r.number(l.b);
}

}  // namespace

ProtocolLine ProtocolParser::parse(const std::string& raw) {
    if (raw.size() > MAX_LINE) return bad("line too long");
    std::string line = raw;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    for (char ch : line)
        if (ch == '\0' || ch == '\r' || ch == '\n') return bad("control character in line");
    Reader r{line};
    ProtocolLine l;
    if (r.atEnd()) return l;  // EMPTY

    if (std::isdigit(static_cast<unsigned char>(line[r.i]))) {
        l.kind = ProtocolLine::STONE;
        if (!cell(r, l) || !r.comma() || !r.number(l.c) || !r.atEnd()) return bad("expected x,y,c");
        return l;
    }

    const std::string cmd = upper(r.word());
    if (cmd == "START") {
        l.kind = ProtocolLine::START;
        if (!r.number(l.a) || !r.atEnd()) return bad("expected START size");
    } else if (cmd == "BEGIN" || cmd == "BOARD" || cmd == "DONE" || cmd == "RESTART" ||
               cmd == "ABOUT" || cmd == "END") {
        l.kind = cmd == "BEGIN"     ? ProtocolLine::BEGIN
                 : cmd == "BOARD"   ? ProtocolLine::BOARD
                 : cmd == "DONE"    ? ProtocolLine::DONE
                 : cmd == "RESTART" ? ProtocolLine::RESTART
                 : cmd == "ABOUT"   ? ProtocolLine::ABOUT
                                    : ProtocolLine::END;
        if (!r.atEnd()) return bad(cmd + " takes no arguments");
    } else if (cmd == "TURN" || cmd == "TAKEBACK") {
        l.kind = cmd == "TURN" ? ProtocolLine::TURN : ProtocolLine::TAKEBACK;
        if (!cell(r, l) || !r.atEnd()) return bad("expected " + cmd + " x,y");
    } else if (cmd == "INFO") {
        l.kind = ProtocolLine::INFO;
        l.key = r.word();
        for (auto& ch : l.key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (l.key.empty()) return bad("expected INFO key value");
        r.skipSpace();
        l.text = line.substr(r.i);
        while (!l.text.empty() && (l.text.back() == ' ' || l.text.back() == '\t'))
            l.text.pop_back();
        // Numbers may be negative here (some managers send -1 for "unknown") and large
        // (memory in bytes): up to 18 digits.
        size_t k = 0;
        bool negative = false;
        if (k < l.text.size() && l.text[k] == '-') negative = true, ++k;
        long long v = 0;
        size_t digits = 0;
        while (k < l.text.size() && std::isdigit(static_cast<unsigned char>(l.text[k])) &&
               digits <= 18) {
            v = v * 10 + (l.text[k] - '0');
            ++k, ++digits;
        }
        if (digits >= 1 && digits <= 18 && k == l.text.size()) {
            l.valueIsNumber = true;
            l.value = negative ? -v : v;
        }
    } else {
        return bad("unknown command " + cmd.substr(0, 32));
    }
    return l;
}
