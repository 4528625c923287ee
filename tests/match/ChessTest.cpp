// The stones on a tiny atlas of their frames: pictures by colour, the two rings, the pulse of
// a winning stone on the virtual clock, and a frame missing from the atlas.
#include "match/Chess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "match/FloatChess.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/io/LogCapture.h"
#include "tests/engine/io/TempDir.h"
#include "tests/kit/TinyAtlas.h"

namespace {

// The order matters: the missing-frame test erases by position, and index 3 must stay
// chess_select.png.
const std::vector<std::string> kStoneFrames = {
    "black_chess.png",       "white_chess.png",       "chess_light.png",  "chess_select.png",
    "black_chess_float.png", "white_chess_float.png", "float_shadow.png",
};

class ChessTest : public EngineFixture {
  protected:
    // Call this before creating any stone, which takes its pictures from the shared frame cache.
    // It has to return void because gtest's ASSERT macros leave the function with a plain return.
    void loadAtlas(const std::vector<std::string>& frames) {
        ASSERT_TRUE(writeTinyAtlas(dir.path(), "stones", frames));
        ASSERT_TRUE(
            engine::SpriteFrameCache::instance().addFrameFile(dir.file("res/stones.plist")));
    }
    // Makes the node part of the running scene, so that its actions advance with the frames and it
    // is drawn.
    static engine::Scene* onStage(engine::Node* node) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(node);
        run(scene);
        return scene;
    }
    // gtest builds a new fixture for each test, so each one writes its atlas into its own
    // directory.
    TempDir dir;
};

TEST_F(ChessTest, ColoursPickThePicturesAndOtherValuesChangeNothing) {
    loadAtlas(kStoneFrames);
    Chess* chess = Chess::create();
    FloatChess* floating = FloatChess::create();
    ASSERT_TRUE(chess && floating);
    // Black is the colour before any setChessColor call.
    EXPECT_EQ(chess->getStoneSprite()->describedFrame(), "black_chess.png");
    EXPECT_EQ(chess->getContentSize().width, 20);
    EXPECT_EQ(floating->getStoneSprite()->describedFrame(), "black_chess_float.png");
    EXPECT_EQ(floating->getGridXY(), std::make_pair(0.0f, 0.0f));

    struct Step {
        int color;
        int kept;
        const char* stone;
        const char* floatStone;
    };
    // The rows build on each other, since the same two stones go through them all. 2 arrives while
    // the colour is 0 and leaves 0; -1 arrives while it is 1 and leaves 1, which shows that a
    // refused value keeps the current colour and does not fall back to black.
    const Step steps[] = {
        {2, 0, "black_chess.png", "black_chess_float.png"},
        {1, 1, "white_chess.png", "white_chess_float.png"},
        {-1, 1, "white_chess.png", "white_chess_float.png"},
        {0, 0, "black_chess.png", "black_chess_float.png"},
    };
    for (const Step& s : steps) {
        chess->setChessColor(s.color);
        floating->setChessColor(s.color);
        EXPECT_EQ(chess->getChessColor(), s.kept) << s.color;
        EXPECT_EQ(chess->getStoneSprite()->describedFrame(), s.stone) << s.color;
        EXPECT_EQ(floating->getStoneSprite()->describedFrame(), s.floatStone) << s.color;
    }
    // The shadow lies under the floating stone.
    ASSERT_EQ(floating->getChildCount(), 2u);
    EXPECT_EQ(floating->getSortedChildren()[0]->describedFrame(), "float_shadow.png");
    frames(1);
}

TEST_F(ChessTest, AWinningStonePulsesOverTheOthersAndKeepsItsMarker) {
    loadAtlas(kStoneFrames);
    engine::Node* board = engine::Node::create();
    Chess* other = Chess::create();
    Chess* winner = Chess::create();
    // The winner is added first, so with equal z orders it would sort below the other stone.
    // Coming last afterwards is therefore due to the raised z order.
    board->addChild(winner);
    board->addChild(other);
    onStage(board);
    EXPECT_FALSE(winner->isSelectShown());
    EXPECT_FALSE(winner->isHighLightShown());
    winner->showSelect(true);
    winner->showWinState();
    EXPECT_TRUE(winner->isHighLightShown());
    EXPECT_EQ(winner->getZOrder(), 99);
    EXPECT_EQ(board->getSortedChildren().back(), winner);

    engine::Sprite* stone = winner->getStoneSprite();
    frames(12);  // 0.2 s: grown
    EXPECT_NEAR(stone->getScale(), 1.2f, 0.01f);
    frames(12);  // 0.4 s: back
    EXPECT_NEAR(stone->getScale(), 1.0f, 0.01f);
    // 36 frames make 0.6 s, one and a half cycles of 0.4 s, so the scale is at its peak again. A
    // pulse that ran only once would still be at 1.0.
    frames(12);  // and again, for ever
    EXPECT_NEAR(stone->getScale(), 1.2f, 0.01f);
    EXPECT_TRUE(winner->isSelectShown());
    EXPECT_FALSE(other->isHighLightShown());
    EXPECT_EQ(other->getStoneSprite()->getScale(), 1.0f);
    EXPECT_EQ(other->getZOrder(), 0);
}

TEST_F(ChessTest, AFrameMissingFromTheAtlasIsLoggedOnceAndDrawsNothing) {
    // This local hides the fixture's frames() for the rest of the test.
    std::vector<std::string> frames = kStoneFrames;
    frames.erase(frames.begin() + 3);  // no last-move marker
    loadAtlas(frames);
    // Capturing starts after the atlas is loaded, so the single line counted below comes from
    // creating the stone.
    LogCapture log;
    Chess* chess = Chess::create();
    ASSERT_NE(chess, nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    chess->showSelect(true);
    onStage(chess);
    // Taking the picture draws the scene while the marker without a frame is switched on.
    EXPECT_TRUE(engine::Director::getInstance()->saveScreenshot(dir.file("shot.png")));
    EXPECT_EQ(chess->getStoneSprite()->describedFrame(), "black_chess.png");
}

}  // namespace
