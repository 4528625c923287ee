// The strong AI's line tables against a slow, separate reading of their rules: every pattern
// pair is decoded into a 9-character line and scanned window by window.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "rules/AIVazeru.h"

namespace {

// 'X' own stone (the centre is one), 'O' other stone, '#' off the board, '.' empty.
std::string decode(int own, int other) {
    std::string s(9, '.');
    s[4] = 'X';
    for (int k = 0; k < 8; ++k) {
        const bool a = own >> k & 1, b = other >> k & 1;
        s[k < 4 ? k : k + 1] = a && b ? '#' : a ? 'X' : b ? 'O' : '.';
    }
    return s;
}

bool hasFive(const std::string& s) {
    return s.find("XXXXX") != std::string::npos;  // every run of five here holds the centre
}

class SlowLevels {
  public:
    int level(const std::string& s) {
        auto it = memo_.find(s);
        if (it != memo_.end()) return it->second;
        int result = 0;
        if (hasFive(s)) {
            result = 9;
        } else {
            int wins = 0;
            for (int i = 0; i < 9; ++i)
                if (s[i] == '.') {
                    std::string t = s;
                    t[i] = 'X';
                    wins += hasFive(t) ? 1 : 0;
                }
            if (wins >= 2) {
                result = 8;
            } else if (wins == 1) {
                result = 7;
            } else {
                for (int i = 0; i < 9; ++i)
                    if (s[i] == '.') {
                        std::string t = s;
                        t[i] = 'X';
                        const int l = level(t);
                        result = std::max(result, l >= 3 && l <= 8 ? l - 2 : 0);
                    }
            }
        }
        memo_[s] = result;
        return result;
    }

  private:
    std::unordered_map<std::string, int> memo_;
};

// Open-window counts a1..a5 (index 0..4) of the stone in the centre.
std::vector<int> windows(const std::string& s) {
    std::vector<int> a(5, 0);
    for (int start = 0; start <= 4; ++start) {
        const std::string w = s.substr(start, 5);
        if (w.find_first_of("O#") != std::string::npos) continue;
        a[std::count(w.begin(), w.end(), 'X') - 1] += 1;
    }
    return a;
}

int lineValue(const std::string& s) {
    const auto a = windows(s);
    int v = 0;
    for (int n = 1; n <= 5; ++n) v += (4 * n - 1) * a[n - 1];
    return v;
}

bool opensFour(const std::string& s) {
    for (int i = 0; i < 9; ++i) {
        if (s[i] != '.') continue;
        std::string t = s;
        t[i] = 'X';
        for (int j = 0; j + 6 <= 9; ++j)
            if (t.compare(j, 6, ".XXXX.") == 0 && j + 1 <= 4 && 4 <= j + 4) return true;
    }
    return false;
}

const std::set<std::pair<int, int>>& priorExceptions() {
    static const std::set<std::pair<int, int>> e = {
        {0x25, 0x00}, {0x25, 0x40}, {0x25, 0x80}, {0x25, 0xC0}, {0x40, 0x81}, {0x41, 0x81},
        {0x53, 0x80}, {0x63, 0x80}, {0x65, 0x40}, {0x65, 0x80}, {0x65, 0xC0}, {0xA4, 0x00},
        {0xA4, 0x01}, {0xA4, 0x02}, {0xA4, 0x03}, {0xA5, 0x00}, {0xA5, 0x01}, {0xA5, 0x02},
        {0xA5, 0x03}, {0xA5, 0x40}, {0xA5, 0x80}, {0xA5, 0xC0}, {0xA6, 0x01}, {0xA6, 0x02},
        {0xA6, 0x03}, {0xA7, 0x01}, {0xA7, 0x02}, {0xA7, 0x03}, {0xC0, 0x81}, {0xC1, 0x81},
        {0xC6, 0x01}, {0xC7, 0x01}, {0xCA, 0x01}, {0xCB, 0x01}, {0xD3, 0x80}, {0xE3, 0x80},
        {0xE5, 0x40}, {0xE5, 0x80}, {0xE5, 0xC0}};
    return e;
}

int slowPrior(int o, int p, SlowLevels& levels) {
    if (priorExceptions().count({o, p})) return 15;
    const std::string s = decode(o, p);
    const int level = levels.level(s);
    if (level >= 7) return 15;
    if (level == 6 && opensFour(s)) return 15;
    const auto a = windows(s);
    const int v = a[1] + 2 * a[2];
    return v >= 4 ? v : 0;
}

// The tables are built once per process, before the first engine uses them.
class LineTables : public ::testing::Test {
  protected:
    void SetUp() override { AIVazeru::init(); }
};

TEST_F(LineTables, EveryPatternPairFollowsTheRules) {
    SlowLevels levels;
    std::set<int> classes, priors;
    for (int o = 0; o < 256; ++o)
        for (int p = 0; p < 256; ++p) {
            const std::string s = decode(o, p);
            SCOPED_TRACE(s + " own=" + std::to_string(o) + " other=" + std::to_string(p));
            ASSERT_EQ(STATUS1[o][p], levels.level(s));
            const int c = AIVazeru::LINE_CLASS[o][p];
            ASSERT_LT(c, AIVazeru::LINE_CLASSES);
            ASSERT_EQ(AIVazeru::RANK[c], lineValue(s));
            ASSERT_EQ(AIVazeru::getRank(static_cast<char>(c)), AIVazeru::RANK[c]);
            ASSERT_EQ(AIVazeru::PRIOR[o][p], slowPrior(o, p, levels));
            ASSERT_EQ(AIVazeru::getPrior(o, p), AIVazeru::PRIOR[o][p]);
            classes.insert(c);
            priors.insert(AIVazeru::PRIOR[o][p]);
        }
    // Every class is used, and two pairs share a class exactly when their window counts agree.
    EXPECT_EQ(classes.size(), 107u);
    std::vector<std::vector<int>> counts(107);
    for (int o = 0; o < 256; ++o)
        for (int p = 0; p < 256; ++p) {
            auto& seen = counts[AIVazeru::LINE_CLASS[o][p]];
            const auto w = windows(decode(o, p));
            if (seen.empty()) seen = w;
            ASSERT_EQ(seen, w);
        }
    EXPECT_EQ(priors, (std::set<int>{0, 4, 5, 6, 7, 8, 15}));
}

TEST_F(LineTables, LineLevelsOfTypicalLines) {
    struct Case {
        const char* line;  // 9 cells; the centre 'X' is the cell played
        int level;
    };
    const Case cases[] = {
        {"....X....", 2}, {"...XX....", 4}, {"..XXX....", 6}, {".XXXX....", 8},
        {"OXXXX....", 7}, {"..X.X.X..", 5}, {"...OX....", 1}, {"####X....", 1},
        {"XXXXX....", 9}, {"OXXXXO...", 0}, {"#OXXXXX..", 9}, {"O.XXX.O..", 5},
        {"XX.XX....", 7}, {"#X.XX.X#.", 5}, {"XXXXXXXXX", 9}, {"###OXO###", 0},
    };
    for (const auto& c : cases) {
        int own = 0, other = 0;
        for (int i = 0; i < 9; ++i) {
            if (i == 4) continue;
            const int bit = 1 << (i < 4 ? i : i - 1);
            if (c.line[i] == 'X' || c.line[i] == '#') own |= bit;
            if (c.line[i] == 'O' || c.line[i] == '#') other |= bit;
        }
        ASSERT_EQ(decode(own, other), c.line);
        EXPECT_EQ(STATUS1[own][other], c.level) << c.line;
    }
    // The named lines of the rules, directly.
    EXPECT_EQ(STATUS1[0x00][0x00], 2);  // lone centre
    EXPECT_EQ(STATUS1[0x08][0x00], 4);  // next to one own stone
    EXPECT_EQ(STATUS1[0x0C][0x00], 6);  // open three
    EXPECT_EQ(STATUS1[0x1C][0x00], 8);  // open four
    EXPECT_EQ(STATUS1[0x0E][0x01], 7);  // four blocked by the other side
    EXPECT_EQ(STATUS1[0x24][0x00], 5);  // own stones at -2 and +2
    EXPECT_EQ(STATUS1[0x0F][0x0F], 1);  // on the edge, 4 empty cells inward
}

TEST_F(LineTables, CombinedLevels) {
    struct Case {
        int a, b, c, d, level;
    };
    const Case cases[] = {{7, 7, 0, 0, 7}, {7, 6, 0, 0, 6}, {6, 6, 0, 0, 3}, {6, 4, 0, 0, 2},
                          {5, 5, 5, 5, 0}, {0, 0, 0, 9, 8}, {8, 0, 0, 0, 7}, {0, 7, 5, 0, 5},
                          {4, 0, 0, 7, 5}, {0, 0, 7, 0, 4}, {0, 6, 0, 0, 1}, {5, 6, 0, 0, 2},
                          {2, 3, 1, 0, 0}, {9, 7, 7, 6, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(AIVazeru::getStatus4(c.a, c.b, c.c, c.d), c.level) << c.a << c.b << c.c << c.d;
        EXPECT_EQ(AIVazeru::STATUS4[1000 * c.a + 100 * c.b + 10 * c.c + c.d], c.level);
    }
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(AIVazeru::STATUS4[i],
                  AIVazeru::getStatus4(i / 1000, i / 100 % 10, i / 10 % 10, i % 10));
}

// The search's quiet leaves rest on this: a stone only blocks the other side. Another stone of
// the other side on an empty cell never raises a line level, and a lower line level never
// raises the combined level.
TEST_F(LineTables, AStoneOfTheOtherSideNeverRaisesALevel) {
    for (int o = 0; o < 256; ++o)
        for (int p = 0; p < 256; ++p)
            for (int k = 0; k < 8; ++k) {
                if ((o | p) >> k & 1) continue;
                ASSERT_LE(STATUS1[o][p | 1 << k], STATUS1[o][p]) << decode(o, p) << " k=" << k;
            }
    const int weight[4] = {1000, 100, 10, 1};
    for (int i = 0; i < 10000; ++i)
        for (int w : weight) {
            if (i / w % 10 == 0) continue;
            ASSERT_LE(AIVazeru::STATUS4[i - w], AIVazeru::STATUS4[i]) << i;
        }
}

TEST_F(LineTables, LineValuesAndPrioritiesOfSimpleLines) {
    EXPECT_EQ(AIVazeru::RANK[AIVazeru::LINE_CLASS[0x00][0x00]], 15);  // lone stone
    EXPECT_EQ(AIVazeru::RANK[AIVazeru::LINE_CLASS[0x00][0x10]], 3);   // other stone at +1
    EXPECT_EQ(AIVazeru::RANK[AIVazeru::LINE_CLASS[0x08][0x10]], 7);   // own at -1, other at +1
    EXPECT_EQ(AIVazeru::PRIOR[0x00][0x00], 0);
    EXPECT_EQ(AIVazeru::PRIOR[0x0E][0x00], 15);  // the centre completes four
    EXPECT_EQ(AIVazeru::PRIOR[0x25][0x00], 15);  // one of the listed lines
}

// With exact fives the centre joining six or more is worth nothing; switching back restores it.
TEST_F(LineTables, ExactFiveSettingRewritesOverlinesOnly) {
    SlowLevels slow;
    auto six = [](const std::string& s) { return s.find("XXXXXX") != std::string::npos; };
    info_exact5 = 1;
    AIVazeru::initExact5();
    EXPECT_EQ(STATUS1[0x7C][0x00], 0);  // own at -2, -1, +1, +2, +3
    for (int o = 0; o < 256; ++o)
        for (int p = 0; p < 256; ++p) {
            const std::string s = decode(o, p);
            ASSERT_EQ(STATUS1[o][p], six(s) ? 0 : slow.level(s)) << s;
        }
    info_exact5 = 0;
    AIVazeru::initExact5();
    EXPECT_EQ(STATUS1[0x7C][0x00], 9);
    for (int o = 0; o < 256; ++o)
        for (int p = 0; p < 256; ++p) ASSERT_EQ(STATUS1[o][p], slow.level(decode(o, p)));
}

}  // namespace
