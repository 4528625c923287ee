// The tournament protocol's line grammar: a command word and its arguments, or a stone line
// "x,y,c" inside a BOARD block. Numbers are read with range checks (cells: non-negative ints;
// INFO values: any long long, fractions rounded); anything else is BAD.
#include "app/ai/ProtocolParser.h"

#include <cctype>
#include <charconv>
#include <limits>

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
    // A non-negative int, digits only: a sign or a value past INT_MAX is not a number.
    bool number(int& out) {
        skipSpace();
        if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        const char* first = s.data() + i;
        const char* last = s.data() + s.size();
        int v = 0;
        const auto res = std::from_chars(first, last, v);
        if (res.ec != std::errc()) return false;
        out = v;
        i += static_cast<size_t>(res.ptr - first);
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

// INFO's value: an integer, or a decimal fraction rounded half away from zero; a sign is
// allowed. False for anything else, and for a value that does not fit in a long long.
bool infoNumber(const std::string& t, long long& out) {
    const char* p = t.data();
    const char* end = t.data() + t.size();
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    if (p == end || !std::isdigit(static_cast<unsigned char>(*p))) return false;
    unsigned long long whole = 0;
    const auto res = std::from_chars(p, end, whole);
    if (res.ec != std::errc()) return false;
    p = res.ptr;
    bool roundUp = false;
    if (p < end && *p == '.') {
        ++p;
        if (p == end) return false;
        roundUp = *p >= '5';
        for (; p < end; ++p)
            if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    }
    if (p != end) return false;
    const unsigned long long limit = std::numeric_limits<long long>::max();
    if (whole > limit || (roundUp && whole == limit)) return false;
    const long long v = static_cast<long long>(whole) + (roundUp ? 1 : 0);
    out = negative ? -v : v;
    return true;
}

// "x,y" followed by the end of the line.
bool cell(Reader& r, ProtocolLine& l) {
    return r.number(l.a) && r.comma() && r.number(l.b);
}

}  // namespace

ProtocolLine ProtocolParser::tooLong() {
    ProtocolLine l = bad("line too long");
    l.tooLong = true;
    return l;
}

ProtocolLine ProtocolParser::parse(const std::string& raw) {
    // The break is no part of the line: a line of MAX_LINE bytes ends in "\r\n" as well.
    size_t length = raw.size();
    if (length > 0 && raw[length - 1] == '\n') --length;
    if (length > 0 && raw[length - 1] == '\r') --length;
    if (length > MAX_LINE) return tooLong();
    std::string line = raw.substr(0, length);
    for (char ch : line)
        if (ch == '\0' || ch == '\r' || ch == '\n') return bad("control character in line");
    Reader r{line};
    ProtocolLine l;
    if (r.atEnd()) return l;  // EMPTY

    const char first = line[r.i];
    if (std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '+') {
        l.kind = ProtocolLine::STONE;
        if (!cell(r, l) || !r.comma() || !r.number(l.c) || !r.atEnd()) {
            ProtocolLine b = bad("bad stone line: expected x,y,c");
            b.stoneLike = true;
            return b;
        }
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
        // Managers send negative values (-1 for "unknown"), fractions and memory in bytes;
        // what is no number at all, or too large for one, is left to the session to ignore.
        l.valueIsNumber = infoNumber(l.text, l.value);
    } else {
        return bad("unknown command " + cmd.substr(0, 32));
    }
    return l;
}
