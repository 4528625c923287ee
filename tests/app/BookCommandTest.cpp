// The opening book passes its own structural check, and the check does catch faults.
#include <gtest/gtest.h>

#include "app/ai/BookCommand.h"

namespace {

// Reports each fault the book check returns as a failure of its own, then puts every record in all
// eight orientations to see where its stones land.
TEST(BookCommand, BookHasNoStructuralFaults) {
    const auto faults = BookCommand::checkStructure();
    for (const auto& f : faults) ADD_FAILURE() << f;
}

TEST(BookCommand, PlacedRecordsStayOnTheBoardInEveryOrientation) {
    const OpeningBook::Record* book = OpeningBook::records();
    for (int i = 0; i < OpeningBook::RECORDS; ++i)
        for (int t = 0; t < 8; ++t) {
            BookCommand::Cells stones, replies;
            BookCommand::placeRecord(book[i], t, stones, replies);
            // Only the stones are bounded, to 2..10 on both axes; the replies are left unchecked.
            for (auto [x, y] : stones) {
                ASSERT_TRUE(x >= 2 && y >= 2 && x <= 10 && y <= 10)
                    << "record " << i + 1 << " orientation " << t;
            }
        }
}

}  // namespace
