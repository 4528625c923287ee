// Resident memory of a process holding two strong AIs after each has seen its first move: the
// transposition tables are reserved at full size but must cost nothing until written.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "rules/AIVazeru.h"

namespace {

long residentKb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f) != nullptr)
        if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::atol(line + 6);
    std::fclose(f);
    return kb;
}

}  // namespace

int main() {
    const long empty = residentKb();
    auto a = std::make_unique<AIVazeru>();
    auto b = std::make_unique<AIVazeru>();
    const long tables = residentKb();
    a->start(13);
    b->start(13);
    a->move(6, 6);
    b->move(6, 6);
    const long moved = residentKb();
    std::printf("VmRSS empty process  %6ld kB\n", empty);
    std::printf("two engines built    %6ld kB (+%ld kB)\n", tables, tables - empty);
    std::printf("after a first move   %6ld kB (+%ld kB), table capacity %llu entries each\n", moved,
                moved - empty, static_cast<unsigned long long>(a->hashCapacity));
    int x = 0, y = 0;
    a->yourTurn(x, y, 3, 4);
    b->yourTurn(x, y, 3, 4);
    const long searched = residentKb();
    std::printf("after a search each  %6ld kB (+%ld kB), %llu entries in use each\n", searched,
                searched - empty, static_cast<unsigned long long>(a->hashSize));
    return 0;
}
