// A short match keeps its books: every game counted once for each player, colours alternate,
// every move timed, and the two tallies mirror each other.
#include <gtest/gtest.h>

#include "app/ai/MatchCommand.h"
#include "rules/Random.h"

namespace {

int total(const int (&v)[2]) {
    return v[0] + v[1];
}

TEST(MatchCommand, TalliesAddUp) {
    _setRandomSeed(5);
    const int games = 7;
    const auto r = MatchCommand::play(0, 0, games, 9, false);
    const auto& a = r.side[0];
    const auto& b = r.side[1];
    EXPECT_EQ(total(a.wins) + total(a.losses) + total(a.draws), games);
    EXPECT_EQ(total(b.wins) + total(b.losses) + total(b.draws), games);
    // A moves first in games 1, 3, 5, 7.
    EXPECT_EQ(a.wins[0] + a.losses[0] + a.draws[0], 4);
    EXPECT_EQ(b.wins[0] + b.losses[0] + b.draws[0], 3);
    EXPECT_EQ(total(a.wins), total(b.losses));
    EXPECT_EQ(total(a.draws), total(b.draws));
    EXPECT_EQ(static_cast<long long>(a.moveMs.size() + b.moveMs.size()), r.totalLength);
    EXPECT_EQ(a.illegal + b.illegal, 0);
}

}  // namespace
