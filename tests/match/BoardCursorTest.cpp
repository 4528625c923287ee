// The board's keyboard cursor: it stops at the board's edge, places a stone where it stands
// as a lifted finger would, stands on the last stone after an undo, and shows only while the
// board has the focus ring and a game is on.
#include "match/BoardCursor.h"

#include <gtest/gtest.h>

#include "engine/widgets/FocusRing.h"
#include "tests/match/BoardFixture.h"

namespace {

using engine::KeyCode;

class BoardCursorTest : public BoardFixture {
  protected:
    void press(KeyCode code, int times = 1) {
        for (int i = 0; i < times; ++i) EXPECT_TRUE(board->onFocusKey(code, 0));
    }
    void TearDown() override {
        engine::FocusRing::instance().clear();
        BoardFixture::TearDown();
    }
};

TEST_F(BoardCursorTest, ItStopsAtTheEdgePlacesByKeyAndStandsOnTheLastStoneAfterUndo) {
    settings(1, 2, 0, 0);  // two people: every stone is a key's
    startBoard();
    BoardCursor* cursor = board->getCursor();
    ASSERT_NE(cursor, nullptr);
    play(0.2);
    EXPECT_FALSE(cursor->isVisible());  // the board has not got the ring yet
    EXPECT_EQ(cursor->getCellX(), 6);
    EXPECT_EQ(cursor->getCellY(), 6);

    // Far past the top left corner: it stays on the board, and the first key took the ring.
    press(KeyCode::Left, 9);
    press(KeyCode::Up, 9);
    EXPECT_EQ(cursor->getCellX(), 0);
    EXPECT_EQ(cursor->getCellY(), 0);
    EXPECT_TRUE(cursor->isVisible());
    EXPECT_EQ(engine::FocusRing::instance().getFocused(), board.get());
    // A key with a modifier is the screen's, not the cursor's.
    EXPECT_FALSE(board->onFocusKey(KeyCode::Right, engine::kModCtrl));
    EXPECT_EQ(cursor->getCellX(), 0);

    sounds();
    press(KeyCode::Enter);  // black on a13
    press(KeyCode::Space);  // white on the same cell: refused as a finger is
    EXPECT_EQ(sounds(),
              (std::vector<std::string>{"sound/effect_put.wav", "sound/effect_wrong.wav"}));
    EXPECT_EQ(board->getGame().moveCount, 1);
    press(KeyCode::Right, 20);  // m13, the far corner
    press(KeyCode::Down, 20);   // m1
    EXPECT_EQ(cursor->getCellX(), 12);
    EXPECT_EQ(cursor->getCellY(), 12);
    press(KeyCode::Enter);  // white
    press(KeyCode::Left);
    press(KeyCode::Enter);  // black on l1
    ASSERT_EQ(board->getGame().moveCount, 3);
    EXPECT_EQ(cursor->getCellX(), 11);

    ASSERT_TRUE(board->undoGame());
    play(0.2);
    EXPECT_EQ(cursor->getCellX(), 0);  // back on black's first stone
    EXPECT_EQ(cursor->getCellY(), 0);
    EXPECT_TRUE(cursor->isVisible());

    // Out of play it hides, though the board keeps the ring.
    board->loseGame();
    play(0.2);
    EXPECT_EQ(board->getGameState(), GameState::GameOver);
    EXPECT_FALSE(cursor->isVisible());
}

}  // namespace
