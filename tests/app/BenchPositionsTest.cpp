// The bench positions in the repository load, and bad lines are refused with a reason.
#include <gtest/gtest.h>

#include <set>

#include "app/ai/BenchPositions.h"

namespace {

TEST(BenchPositions, RepositorySetLoads) {
    std::vector<BenchPosition> all;
    std::string error;
    ASSERT_TRUE(BenchPositions::load(BenchPositions::defaultFolder(), all, error)) << error;
    EXPECT_GE(all.size(), 30u);
    std::set<std::string> names;
    for (const auto& p : all) EXPECT_TRUE(names.insert(p.name).second) << "twice: " << p.name;
}

TEST(BenchPositions, BadLinesAreRefused) {
    const char* bad[] = {
        "no colon here",
        "x: 6,6 6,6",                              // onto a stone
        "x: 6,6 13,0",                             // off the board
        "x: 6,6 7;7",                              // not a move
        "x:",                                      // empty
        "x: 0,0 0,1 1,0 1,1 2,0 2,1 3,0 3,1 4,0",  // the game is over
    };
    for (const char* line : bad) {
        BenchPosition p;
        std::string error;
        EXPECT_FALSE(BenchPositions::parseLine(line, p, error)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

}  // namespace
