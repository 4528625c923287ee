// Durability check of the line appends the game history uses. "write FILE" starts as the game
// does (removing the leftovers of cut-short settings saves in the folder), then appends numbered,
// checksummed lines of history size forever (until it is killed) and prints each number once
// the append has returned; "check FILE CONFIRMED" verifies that every whole line is intact,
// the numbers run 1, 2, 3 ... with none missing, and no line the writer confirmed is lost.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/LineFile.h"
#include "rules/HistoryLine.h"

namespace {

std::string lineFor(long number) {
    // 300 to 800 bytes, as a game of 60 to 160 moves makes.
    std::string text = "seq=" + std::to_string(number) + " moves=";
    size_t size = 300 + static_cast<size_t>(number * 7919 % 500);
    while (text.size() < size) text += static_cast<char>('a' + (number + text.size()) % 13);
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", HistoryLine::crc32(text));
    return text + " crc=" + crc;
}

long numberOf(const std::string& line) {
    if (line.compare(0, 4, "seq=") != 0) return -1;
    long n = std::strtol(line.c_str() + 4, nullptr, 10);
    return n > 0 && lineFor(n) == line ? n : -1;
}

int write(const std::string& path) {
    size_t slash = path.rfind('/');
    engine::FileUtils::removeLeftoverTemporaries(
        slash == std::string::npos ? "." : path.substr(0, slash), "settings.plist");
    std::vector<std::string> lines;
    if (!engine::LineFile::readLines(path, lines)) return 1;
    long next = 1;
    for (const std::string& l : lines)
        if (numberOf(l) >= next) next = numberOf(l) + 1;
    for (;; ++next) {
        if (!engine::LineFile::append(path, lineFor(next))) return 1;
        std::printf("%ld\n", next);
        std::fflush(stdout);
    }
}

int check(const std::string& path, long confirmed) {
    std::vector<std::string> lines;
    if (!engine::LineFile::readLines(path, lines)) {
        std::printf("FAIL: unreadable\n");
        return 1;
    }
    long expected = 1, torn = 0;
    for (const std::string& l : lines) {
        long n = numberOf(l);
        if (n < 0) {
            ++torn;
            continue;
        }
        if (n != expected) {
            std::printf("FAIL: line %ld where %ld belongs\n", n, expected);
            return 1;
        }
        ++expected;
    }
    long last = expected - 1;
    if (last < confirmed) {
        std::printf("FAIL: %ld confirmed lines but only %ld in the file\n", confirmed, last);
        return 1;
    }
    std::printf("%ld %ld\n", last, torn);
    return torn == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "write") return write(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "check") return check(argv[2], std::atol(argv[3]));
    std::fprintf(stderr, "usage: %s write FILE | check FILE CONFIRMED\n", argv[0]);
    return 2;
}
