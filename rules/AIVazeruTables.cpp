// The strong AI's line tables: threat levels, combined levels, line values and candidate
// priorities, all computed once per process from the rules of the line patterns.
#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "rules/AIVazeru.h"

unsigned char STATUS1[256][256];
int info_exact5 = 0;
uint64_t hashValA[4096];
uint64_t hashValB[4096];
uint64_t hashValC[4096];

unsigned char AIVazeru::STATUS4[10000];
unsigned char AIVazeru::LINE_CLASS[256][256];
int AIVazeru::RANK[AIVazeru::LINE_CLASSES];
int AIVazeru::PRIOR[256][256];
uint16_t AIVazeru::PAIR_LEVEL[65536];
unsigned char AIVazeru::PAIR_PRIOR[65536];
int16_t AIVazeru::LINE_GAIN[65536];

namespace {

// The info_exact5 value STATUS1's overline entries currently follow.
int g_appliedExact5 = 0;
// The line levels exactly as the rules give them, whatever info_exact5 says.
unsigned char g_ruleStatus1[256][256];
// Open-window counts (a1..a5) of each line class.
unsigned char g_classCounts[AIVazeru::LINE_CLASSES][5];
std::once_flag g_once;

// The 9 cells of a line are numbered 0..8 with the centre at 4; bit k of a pattern byte is
// cell k for k < 4 and cell k + 1 above. kWindow[s] holds the bits of window s..s+4 without
// the centre.
constexpr unsigned char windowBits(int s) {
    unsigned char m = 0;
    for (int c = s; c < s + 5; ++c)
        if (c != 4) m |= static_cast<unsigned char>(1u << (c < 4 ? c : c - 1));
    return m;
}
constexpr unsigned char kWindow[5] = {windowBits(0), windowBits(1), windowBits(2), windowBits(3),
                                      windowBits(4)};

bool hasFive(unsigned own) {
    for (unsigned char w : kWindow)
        if ((own & w) == w) return true;
    return false;
}

// Line levels by the rules; a stone added at an empty cell only sets more own bits, so every
// entry depends on entries with a larger own byte, and a descending sweep meets them first.
void buildStatus1() {
    static const unsigned char kStep[10] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 0};  // 8 -> 6 ... 3 -> 1
    for (int o = 255; o >= 0; --o) {
        for (int p = 0; p < 256; ++p) {
            const unsigned own = o & ~p & 0xFF;
            const unsigned empty = ~o & ~p & 0xFF;
            unsigned char level = 0;
            if (hasFive(own)) {
                level = 9;
            } else {
                int wins = 0;
                for (int b = 0; b < 8; ++b)
                    if ((empty >> b & 1) && hasFive(own | 1u << b)) ++wins;
                if (wins >= 2) {
                    level = 8;
                } else if (wins == 1) {
                    level = 7;
                } else {
                    for (int b = 0; b < 8; ++b)
                        if (empty >> b & 1) level = std::max(level, kStep[STATUS1[o | 1 << b][p]]);
                }
            }
            STATUS1[o][p] = level;
        }
    }
    std::copy(&STATUS1[0][0], &STATUS1[0][0] + 256 * 256, &g_ruleStatus1[0][0]);
}

// Open windows (no other-side stone, no off-board cell) by the number of own stones in them.
std::array<unsigned char, 5> windowCounts(unsigned o, unsigned p) {
    std::array<unsigned char, 5> a{};
    for (unsigned char w : kWindow) {
        if (p & w) continue;                // an other-side stone or the board's edge
        a[__builtin_popcount(o & w)] += 1;  // + the centre: index n - 1 for n own stones
    }
    return a;
}

void buildLineClasses() {
    std::map<std::array<unsigned char, 5>, int> classes;
    for (int o = 0; o < 256; ++o)
        for (int p = 0; p < 256; ++p) classes.emplace(windowCounts(o, p), 0);
    int n = 0;
    for (auto& c : classes) {
        c.second = n;
        std::copy(c.first.begin(), c.first.end(), g_classCounts[n]);
        ++n;
    }
    for (int o = 0; o < 256; ++o)
        for (int p = 0; p < 256; ++p)
            AIVazeru::LINE_CLASS[o][p] = static_cast<unsigned char>(classes[windowCounts(o, p)]);
}

// splitmix64, from a fixed seed: the keys are the same in every run.
void buildKeys() {
    uint64_t s = 0x2545F4914F6CDD1Dull;
    auto next = [&s] {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return (z ^ (z >> 31)) >> 34;  // 30 bits
    };
    for (int i = 0; i < 4096; ++i) {
        hashValA[i] = next();
        hashValB[i] = next();
        hashValC[i] = next();
    }
}

int rankRule(int c);
int priorRule(unsigned o, unsigned p);

void buildAll() {
    buildStatus1();
    for (int i = 0; i < 10000; ++i)
        AIVazeru::STATUS4[i] = static_cast<unsigned char>(
            AIVazeru::getStatus4(i / 1000, i / 100 % 10, i / 10 % 10, i % 10));
    buildLineClasses();
    for (int c = 0; c < AIVazeru::LINE_CLASSES; ++c) AIVazeru::RANK[c] = rankRule(c);
    for (int o = 0; o < 256; ++o)
        for (int p = 0; p < 256; ++p) AIVazeru::PRIOR[o][p] = priorRule(o, p);
    buildKeys();
}

// Overline entries: the own byte fills one of the four five-bit runs through both bits 3 and 4
// (the centre joins six or more) and the other byte has none of that run.
template <typename F>
void forEachOverline(F f) {
    for (int o = 0; o < 256; ++o)
        for (int p = 0; p < 256; ++p)
            for (int k = 0; k <= 3; ++k) {
                const unsigned run = 0x1Fu << k;
                if ((o & run) == run && (p & run) == 0) {
                    f(o, p);
                    break;
                }
            }
}

}  // namespace

void AIVazeru::buildPairLevels() {
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            PAIR_LEVEL[a | b << 8] = static_cast<uint16_t>(STATUS1[a][b] | STATUS1[b][a] << 8);
}

namespace {

// A window's part of the line balance: each of its n stones gets 4n - 1 from it while the
// window is open to its side (no stone of the other side, no off-board cell).
int windowValue(int n0, int n1, bool edge) {
    if (edge || (n0 != 0 && n1 != 0)) return 0;
    return n0 * (4 * n0 - 1) - n1 * (4 * n1 - 1);
}

// Stones in a byte's bits, read from a table: the gain table below asks 655 360 times, and a
// build for any x86-64 counts bits with a library call.
constexpr std::array<unsigned char, 256> kBitCount = [] {
    std::array<unsigned char, 256> t{};
    for (int i = 1; i < 256; ++i) t[i] = static_cast<unsigned char>(t[i / 2] + (i & 1));
    return t;
}();

// The five windows through the centre of the line with patterns a (side 0) and b (side 1),
// before and after a stone of side 0 fills the centre.
int lineGain(unsigned a, unsigned b) {
    int gain = 0;
    for (unsigned char w : kWindow) {
        const int n0 = kBitCount[a & ~b & w], n1 = kBitCount[b & ~a & w];
        const bool edge = (a & b & w) != 0;
        gain += windowValue(n0 + 1, n1, edge) - windowValue(n0, n1, edge);
    }
    return gain;
}

}  // namespace

void AIVazeru::buildPairSums() {
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            PAIR_PRIOR[a | b << 8] = static_cast<unsigned char>(PRIOR[a][b] + PRIOR[b][a]);
            LINE_GAIN[a | b << 8] = static_cast<int16_t>(lineGain(a, b));
        }
}

void AIVazeru::init() {
    std::call_once(g_once, [] {
        buildAll();
        buildPairLevels();
        buildPairSums();
    });
}

void AIVazeru::initExact5() {
    init();
    if (info_exact5 == g_appliedExact5) return;
    const unsigned char level = info_exact5 != 0 ? 0 : 9;
    forEachOverline([level](int o, int p) { STATUS1[o][p] = level; });
    buildPairLevels();
    g_appliedExact5 = info_exact5;
}

int AIVazeru::getStatus4(unsigned char a, unsigned char b, unsigned char c, unsigned char d) {
    int n[10] = {};
    for (unsigned char v : {a, b, c, d})
        if (v < 10) n[v] += 1;
    if (n[9] >= 1) return 8;
    if (n[8] >= 1 || n[7] >= 2) return 7;
    if (n[7] == 1) {
        if (n[6] >= 1) return 6;
        if (n[5] >= 1 || n[4] >= 1) return 5;
        return 4;
    }
    if (n[6] >= 2) return 3;
    if (n[6] == 1) return (n[5] >= 1 || n[4] >= 1) ? 2 : 1;
    return 0;
}

int AIVazeru::getRank(char c) {
    init();
    const auto k = static_cast<unsigned char>(c);
    return k < LINE_CLASSES ? rankRule(k) : 0;
}

int AIVazeru::getPrior(unsigned char a, unsigned char b) {
    init();
    return priorRule(a, b);
}

namespace {

// Each open window with n own stones adds 4n - 1.
int rankRule(int c) {
    const unsigned char* a = g_classCounts[c];
    return 3 * a[0] + 7 * a[1] + 11 * a[2] + 15 * a[3] + 19 * a[4];
}

// A stone on some empty cell makes four own cells in a row through the centre, with an empty
// cell (not the board's edge) right before and right after it, all inside the 9 cells.
bool makesOpenFour(unsigned o, unsigned p) {
    const unsigned own = o & ~p & 0xFF, empty = ~o & ~p & 0xFF;
    auto isOwn = [](unsigned bits, int c) { return c == 4 || (bits >> (c < 4 ? c : c - 1) & 1); };
    auto isEmpty = [](unsigned bits, int c) { return c != 4 && (bits >> (c < 4 ? c : c - 1) & 1); };
    for (int b = 0; b < 8; ++b) {
        if (!(empty >> b & 1)) continue;
        const unsigned with = own | 1u << b;
        const unsigned gaps = empty & ~(1u << b);
        // The four covers cells s..s+3 (it holds the centre, so s is 1..4).
        for (int s = 1; s <= 4; ++s) {
            bool four = true;
            for (int c = s; c < s + 4; ++c) four = four && isOwn(with, c);
            if (four && isEmpty(gaps, s - 1) && isEmpty(gaps, s + 4)) return true;
        }
    }
    return false;
}

struct PriorException {
    unsigned char own;
    unsigned char others[8];
    int count;
};

// Lines the rules undervalue and that play as well as a four.
constexpr PriorException kPriorExceptions[] = {
    {0x25, {0x00, 0x40, 0x80, 0xC0}, 4},
    {0x40, {0x81}, 1},
    {0x41, {0x81}, 1},
    {0x53, {0x80}, 1},
    {0x63, {0x80}, 1},
    {0x65, {0x40, 0x80, 0xC0}, 3},
    {0xA4, {0x00, 0x01, 0x02, 0x03}, 4},
    {0xA5, {0x00, 0x01, 0x02, 0x03, 0x40, 0x80, 0xC0}, 7},
    {0xA6, {0x01, 0x02, 0x03}, 3},
    {0xA7, {0x01, 0x02, 0x03}, 3},
    {0xC0, {0x81}, 1},
    {0xC1, {0x81}, 1},
    {0xC6, {0x01}, 1},
    {0xC7, {0x01}, 1},
    {0xCA, {0x01}, 1},
    {0xCB, {0x01}, 1},
    {0xD3, {0x80}, 1},
    {0xE3, {0x80}, 1},
    {0xE5, {0x40, 0x80, 0xC0}, 3},
};

int priorRule(unsigned a, unsigned b) {
    for (const auto& e : kPriorExceptions)
        if (e.own == a)
            for (int i = 0; i < e.count; ++i)
                if (e.others[i] == b) return 15;
    const int level = g_ruleStatus1[a][b];
    if (level >= 7) return 15;
    if (level == 6 && makesOpenFour(a, b)) return 15;
    const auto counts = windowCounts(a, b);
    const int v = counts[1] + 2 * counts[2];
    return v >= 4 ? v : 0;
}

}  // namespace
