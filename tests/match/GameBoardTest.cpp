// The match controller on the virtual clock: who plays which colour, the turn cycle at every
// AI level, the AI's stone held to the 0.1 s grid 2001 ms after its search began, five in a
// row with its banner and display time, a full board, resignation, undo, restart of a
// continued game, and the board's geometry under a finger.
#include "match/GameBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/draw/Sprite.h"
#include "panels/GameOverPanel.h"
#include "panels/RandomColorPanel.h"
#include "tests/match/BoardFixture.h"

namespace {

// An AI for the board's seam: it answers the cells of its list in turn, once its gate is
// open, and keeps its own board like a real AI (so a start under its search is a race that
// ThreadSanitizer sees).
class ListAI : public OXPlayer {
  public:
    ListAI(std::vector<std::pair<int, int>> answers, std::atomic<bool>* gate,
           std::atomic<int>* asked)
        : _answers(std::move(answers)), _gate(gate), _asked(asked) {}
    void start(int) override { _moves = 0; }
    void move(int, int) override { ++_moves; }
    void undo() override { --_moves; }
    void yourTurn(int& x, int& y, int, int) override {
        while (_gate && !*_gate) std::this_thread::yield();
        // It looks at its board, as a real AI does.
        _movesSeen = _moves;
        const size_t i = static_cast<size_t>(_asked->fetch_add(1));
        const auto& cell = _answers[std::min(i, _answers.size() - 1)];
        x = cell.first;
        y = cell.second;
    }
    const char* name() const override { return "list"; }

  private:
    std::vector<std::pair<int, int>> _answers;
    std::atomic<bool>* _gate;
    std::atomic<int>* _asked;
    int _moves = 0;
    int _movesSeen = 0;
};

class GameBoardTest : public BoardFixture {
  protected:
    // The banner of five in a row, when it is on the scene.
    engine::Sprite* banner() const {
        for (engine::Node* child : scene->getChildren())
            if (child->describedFrame() == "fir_bg.png") return static_cast<engine::Sprite*>(child);
        return nullptr;
    }
    // The first child of the running scene of that panel class, or null.
    template <class T>
    T* panel() const {
        for (engine::Node* child : scene->getChildren())
            if (T* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
};

TEST_F(GameBoardTest, SinglePlayerSidesFollowThePersonsColourAndWhoMovesFirst) {
    struct Case {
        int human, order;
        int color0;
        bool ai0;
        int color1;
        bool ai1;
    };
    const Case cases[] = {
        {0, 0, 0, false, 1, true},  // black moves first and the person is black
        {1, 0, 0, true, 1, false},  // the person is white: the AI (black) opens
        {0, 1, 1, true, 0, false},  // white first, person black: the AI's white stone opens
        {1, 1, 1, false, 0, true},
    };
    for (const Case& c : cases) {
        settings(0, 0, c.human, c.order);
        startBoard();
        ASSERT_EQ(board->getGameState(), GameState::Playing);
        EXPECT_EQ(board->getPlayer(0)->getChessColor(), c.color0) << c.human << c.order;
        EXPECT_EQ(board->getPlayer(0)->getIsAI(), c.ai0) << c.human << c.order;
        EXPECT_EQ(board->getPlayer(1)->getChessColor(), c.color1) << c.human << c.order;
        EXPECT_EQ(board->getPlayer(1)->getIsAI(), c.ai1) << c.human << c.order;
        EXPECT_EQ(board->getFirstPlayerChessColor(), c.color0);
        EXPECT_EQ(board->isAITurn(), c.ai0);
        waitForSearch();
        board->removeFromParent();
        frames(1);
    }
    // Two people: black first whatever the first order says.
    for (int order : {0, 1, 2}) {
        settings(1, 0, 1, order);
        startBoard();
        EXPECT_EQ(board->getPlayer(0)->getChessColor(), 0);
        EXPECT_EQ(board->getPlayer(1)->getChessColor(), 1);
        EXPECT_FALSE(board->getPlayer(0)->getIsAI() || board->getPlayer(1)->getIsAI());
        board->removeFromParent();
        frames(1);
    }
}

TEST_F(GameBoardTest, TheLotteryDecidesWhoMovesFirstWhileTheBoardWaitsInPrepare) {
    settings(0, 0, 0, 2);
    startBoard(false);
    play(0.35);
    EXPECT_EQ(board->getGameState(), GameState::Prepare);
    engine::RefPtr<RandomColorPanel> lottery = panel<RandomColorPanel>();
    ASSERT_TRUE(lottery);
    play(3.0);
    EXPECT_EQ(board->getGameState(), GameState::Prepare);
    input()->touchBegan(0, worldOf(6, 6));
    input()->touchEnded(0, worldOf(6, 6));
    EXPECT_EQ(board->getGame().moveCount, 0);
    play(3.0);
    ASSERT_EQ(board->getGameState(), GameState::Playing);
    EXPECT_EQ(panel<RandomColorPanel>(), nullptr);
    // The person is black: black first makes the person side 0, white first the AI.
    EXPECT_EQ(board->getFirstPlayerChessColor(), lottery->getResult());
    EXPECT_EQ(board->getPlayer(0)->getIsAI(), lottery->getResult() == 1);
}

TEST_F(GameBoardTest, TheResultPanelNamesTheWinnerByColourAndItsRestartStartsAgain) {
    struct Case {
        int type, human, order;
        const char* record;
        const char* key;
    };
    const Case cases[] = {
        {1, 0, 0, "6|6#7|7#5|5", "str_black_win"},  // white resigns
        {1, 0, 0, "6|6#7|7", "str_white_win"},      // black resigns
        {0, 1, 1, "", "str_black_win"},             // white moves first and resigns
    };
    for (const Case& c : cases) {
        settings(c.type, 0, c.human, c.order, c.record);
        startBoard();
        board->loseGame();
        play(0.5);
        GameOverPanel* result = panel<GameOverPanel>();
        ASSERT_NE(result, nullptr) << c.key;
        EXPECT_EQ(result->getResultLabel()->getString(),
                  ZonTextManager::getInstance()->getStringByName(c.key));
    }
    // Restart from the panel: a fresh game on the same board, nothing stored any more.
    panel<GameOverPanel>()->onRestart(nullptr);
    play(0.5);
    EXPECT_EQ(panel<GameOverPanel>(), nullptr);
    EXPECT_EQ(board->getGameState(), GameState::Playing);
    EXPECT_EQ(board->getGame().moveCount, 0);
    EXPECT_EQ(board->getResult(), 0);
    EXPECT_EQ(board->getFirstPlayerChessColor(), 1);
    EXPECT_FALSE(board->isAITurn());
}

TEST_F(GameBoardTest, TheGameStartsThreeTenthsOfASecondAfterTheBoardWithItsSound) {
    settings(0, 0, 0, 0);
    startBoard(false);
    EXPECT_EQ(board->getGameState(), GameState::Wait);
    play(0.25);
    EXPECT_EQ(board->getGameState(), GameState::Wait);
    play(0.1);
    EXPECT_EQ(board->getGameState(), GameState::Playing);
    EXPECT_TRUE(contains(sounds(), "sound/game_open.mp3"));
    EXPECT_EQ(board->getGame().moveCount, 0);
    EXPECT_FLOAT_EQ(board->getGameTime(), 0.0f);
}

// Three rounds at each level: a tap, the AI's answer, the turn back; the record, both AIs
// and the stones agree all along.
TEST_F(GameBoardTest, EachAILevelAnswersATapAndHandsTheTurnBack) {
    const int taps[3][2] = {{6, 6}, {2, 10}, {10, 2}};
    for (int level : {0, 1, 2}) {
        settings(0, level, 0, 0);
        startBoard();
        for (const auto& cell : taps) {
            ASSERT_FALSE(board->isAITurn());
            int before = board->getGame().moveCount;
            if (board->getGame().cell[cell[0]][cell[1]] != PIECE_EMPTY) continue;
            tapCell(cell[0], cell[1]);
            EXPECT_EQ(board->getGame().moveCount, before + 1) << "level " << level;
            EXPECT_TRUE(board->isAITurn());
            EXPECT_EQ(board->getCurrentPlayerIndex(), 1);
            EXPECT_EQ(board->getPlayer(1)->getPlayerState(), 1);
            ASSERT_TRUE(untilHumanTurn()) << "level " << level;
            ASSERT_EQ(board->getGameState(), GameState::Playing);
            EXPECT_EQ(board->getGame().moveCount, before + 2);
            EXPECT_EQ(board->getCurrentPlayerIndex(), 0);
            EXPECT_EQ(board->getGame().who, PIECE_FIRST);
            int x = 0, y = 0;
            OXGame game = board->getGame();
            game.getMoveByIndex(game.moveCount - 1, x, y);
            ASSERT_NE(board->getChessAt(x, y), nullptr);
            EXPECT_EQ(board->getChessAt(x, y)->getChessColor(), 1);
            EXPECT_EQ(board->getLastChess(), board->getChessAt(x, y));
            EXPECT_TRUE(board->getLastChess()->isSelectShown());
            expectStonesMatchRecord();
        }
        std::vector<std::string> played = sounds();
        EXPECT_TRUE(contains(played, "sound/effect_put.wav"));
        board->removeFromParent();
        frames(1);
    }
}

TEST_F(GameBoardTest, TheAIsStoneLandsOnTheFirstTickAtLeast2001msAfterItsSearchBegan) {
    settings(0, 0, 1, 0);  // the AI is black and opens
    startBoard();
    ASSERT_TRUE(board->isAITurn());
    int64_t start = -1;
    int64_t lastTickWithout = -1, landed = -1;
    // Right after each tick of the board's loop.
    afterTick = [&] {
        if (start < 0 && board->getPlayer(0)->getPlayerState() != 0)
            start = board->getPlayer(0)->getStartTime();
        if (landed >= 0) return;
        if (board->getGame().moveCount == 0)
            lastTickWithout = engine::Clock::nowMs();
        else
            landed = engine::Clock::nowMs();
    };
    play(3.0);
    ASSERT_GE(start, 0);
    ASSERT_GE(landed, 0);
    EXPECT_GE(landed - start, 2001);
    EXPECT_LT(lastTickWithout - start, 2001);
    // The search began on a tick, so the stone comes 21 ticks later, not 20.
    EXPECT_NEAR(static_cast<double>(landed - start), 2100, 1);
    EXPECT_TRUE(contains(sounds(), "sound/effect_put.wav"));
    EXPECT_FALSE(board->isAITurn());
}

TEST_F(GameBoardTest, FiveInARowIsWonByColourShowsTheBannerAndEndsAfterThreeAndAHalfSeconds) {
    // The person plays white and moves first, so side 0 is white: the result follows the
    // colour, not the move order. Four white stones on the top row are stored.
    settings(0, 0, 1, 1, "0|0#0|5#1|0#1|5#2|0#2|5#3|0#12|12");
    startBoard();
    ASSERT_EQ(board->getGame().moveCount, 8);
    ASSERT_FALSE(board->isAITurn());
    sounds();
    double overAt = -1;
    afterTick = [&] {
        if (overAt < 0 && board->getGameState() == GameState::GameOver)
            overAt = engine::Clock::virtualSeconds();
    };
    double wonAt = engine::Clock::virtualSeconds();
    tapCell(4, 0);
    EXPECT_EQ(board->getGameState(), GameState::FiveInARow);
    EXPECT_EQ(board->getResult(), 3);
    std::vector<std::string> played = sounds();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], "sound/effect_put.wav");
    EXPECT_EQ(played[1], "sound/effect_fir.mp3");
    for (int x = 0; x < 5; ++x) EXPECT_TRUE(board->getChessAt(x, 0)->isHighLightShown()) << x;
    EXPECT_FALSE(board->getChessAt(0, 5)->isHighLightShown());
    EXPECT_TRUE(board->getChessAt(4, 0)->isSelectShown());

    engine::Sprite* fir = banner();
    ASSERT_NE(fir, nullptr);
    EXPECT_EQ(fir->getZOrder(), 99);
    EXPECT_EQ(fir->getScale(), 2.5f);
    engine::Vec2 expected = worldOf(0, 0);
    EXPECT_NEAR(fir->getPositionY(), expected.y, 1e-3);
    EXPECT_NEAR(
        fir->getPositionX(),
        board->getGridSprite()->toWorld(engine::Vec2(board->getContentSize().width / 2, 0)).x,
        1e-3);
    play(0.25);
    EXPECT_NEAR(fir->getScale(), 1.0f, 1e-3);
    EXPECT_EQ(banner(), fir);
    play(2.0);
    EXPECT_EQ(banner(), nullptr);

    // No touch is taken while the line is shown.
    size_t stones = board->getChessCount();
    tapCell(8, 8);
    EXPECT_EQ(board->getChessCount(), stones);
    // The line shows for just over 3.5 s (on the 0.1 s grid), then the game is over.
    for (int i = 0; i < 120 && board->getGameState() == GameState::FiveInARow; ++i) frames(1);
    EXPECT_EQ(board->getGameState(), GameState::GameOver);
    EXPECT_GT(overAt - wonAt, 3.5);
    EXPECT_LT(overAt - wonAt, 3.6 + 1.0 / 60);
    EXPECT_TRUE(contains(sounds(), "sound/game_over.mp3"));
    // A finished game is not kept.
    EXPECT_FALSE(GameData::getInstance()->isExistUnfinishedGame(0));
    // The winning stones pulse on until the board is cleared.
    EXPECT_TRUE(board->getChessAt(2, 0)->getStoneSprite()->getActionCount() > 0);
}

TEST_F(GameBoardTest, TheFivesShowMakesTheResultAheadAndTheResultShowsWhatWasMade) {
    // Black and white by turns on a continued two-player game, black's four on column g.
    settings(1, 0, 0, 0, "6|6#5|6#6|5#5|5#6|4#5|4#6|3#5|3");
    startBoard();
    auto stored = [this] {
        std::ifstream in(dir.file("data/settings.plist"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_NE(stored().find("6|6#5|6"), std::string::npos);
    engine::EventRecorder::instance().take();
    tapCell(6, 2);
    ASSERT_EQ(board->getGameState(), GameState::FiveInARow);
    // Half a second into the show: the finished game is off the disk, the panel is made
    // with its text but not on the screen, and no advertisement was asked for yet.
    play(0.5);
    EXPECT_EQ(stored().find("6|6#5|6"), std::string::npos);
    engine::RefPtr<GameOverPanel> made = board->getPreparedResultPanel();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getResultLabel()->getString(),
              ZonTextManager::getInstance()->getStringByName("str_black_win"));
    EXPECT_EQ(panel<GameOverPanel>(), nullptr);
    auto interstitials = [] {
        int n = 0;
        for (const auto& e : engine::EventRecorder::instance().take())
            if (e.call == "showInterstitialAd") ++n;
        return n;
    };
    EXPECT_EQ(interstitials(), 0);
    play(3.2);
    ASSERT_EQ(board->getGameState(), GameState::GameOver);
    // The one made is the one shown, asked for its advertisement as it shows.
    EXPECT_EQ(panel<GameOverPanel>(), made.get());
    EXPECT_EQ(board->getPreparedResultPanel(), nullptr);
    EXPECT_EQ(interstitials(), 1);
    // Its restart starts the next game on the same board.
    made->onRestart(nullptr);
    play(0.5);
    EXPECT_EQ(board->getGameState(), GameState::Playing);
    EXPECT_EQ(board->getGame().moveCount, 0);
}

TEST_F(GameBoardTest, TheBannerRestsOnTheTopmostStoneOfAColumn) {
    // Two people; black's column at x = 6 from row 8 down to row 11, the fifth at row 7.
    settings(1, 0, 0, 0, "6|8#0|0#6|9#0|2#6|10#0|4#6|11#0|6");
    startBoard();
    tapCell(6, 7);
    ASSERT_EQ(board->getGameState(), GameState::FiveInARow);
    EXPECT_EQ(board->getResult(), 2);
    engine::Sprite* fir = banner();
    ASSERT_NE(fir, nullptr);
    EXPECT_NEAR(fir->getPositionY(), worldOf(6, 7).y, 1e-3);
    EXPECT_NEAR(fir->getAnchorPoint().y, 0.0f, 1e-6);
}

TEST_F(GameBoardTest, AFullBoardWithoutFiveIsADrawWithoutTheWinningLine) {
    std::vector<std::pair<int, int>> order = fullBoardOrder();
    ASSERT_EQ(order.size(), 169u);
    settings(1, 0, 0, 0, recordOf(order, 168));
    startBoard();
    ASSERT_EQ(board->getGame().moveCount, 168);
    sounds();
    tapCell(order[168].first, order[168].second);
    EXPECT_EQ(board->getGameState(), GameState::GameOver);
    EXPECT_EQ(board->getResult(), 1);
    EXPECT_EQ(banner(), nullptr);
    std::vector<std::string> played = sounds();
    EXPECT_TRUE(contains(played, "sound/game_over.mp3"));
    EXPECT_FALSE(contains(played, "sound/effect_fir.mp3"));
    for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 13; ++y) EXPECT_FALSE(board->getChessAt(x, y)->isHighLightShown());
    EXPECT_FALSE(GameData::getInstance()->isExistUnfinishedGame(1));
}

TEST_F(GameBoardTest, TheSideToMoveResigns) {
    // Two people, white to move: black wins.
    settings(1, 0, 0, 0, "6|6#7|7#5|5");
    startBoard();
    ASSERT_EQ(board->getCurrentPlayerIndex(), 1);
    sounds();
    board->loseGame();
    EXPECT_EQ(board->getGameState(), GameState::GameOver);
    EXPECT_EQ(board->getResult(), 2);
    EXPECT_EQ(banner(), nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sound/game_over.mp3"});
    EXPECT_FALSE(GameData::getInstance()->isExistUnfinishedGame(1));

    // Single player, person white moving first against a black AI: white resigns, black wins;
    // the other way round white wins.
    settings(0, 0, 1, 1);
    startBoard();
    board->loseGame();
    EXPECT_EQ(board->getResult(), 2);
    settings(0, 0, 0, 0);
    startBoard();
    board->loseGame();
    EXPECT_EQ(board->getResult(), 3);
}

TEST_F(GameBoardTest, UndoTakesBackTwoMovesAndMarksTheStoneBefore) {
    struct Case {
        const char* record;
        int left;
        int markX, markY;  // -1: no marker
    };
    const Case cases[] = {
        {"6|6#7|7", 0, -1, -1},
        {"6|6#7|7#5|5", 1, 6, 6},
        {"6|6#7|7#5|5#8|8", 2, 7, 7},
    };
    for (const Case& c : cases) {
        settings(1, 0, 0, 0, c.record);
        startBoard();
        int side = board->getCurrentPlayerIndex();
        board->undoGame();
        EXPECT_EQ(board->getGame().moveCount, c.left) << c.record;
        EXPECT_EQ(board->getCurrentPlayerIndex(), side) << c.record;
        EXPECT_EQ(static_cast<int>(board->getGame().who), side) << c.record;
        expectStonesMatchRecord();
        if (c.markX < 0) {
            EXPECT_EQ(board->getLastChess(), nullptr);
        } else {
            ASSERT_EQ(board->getLastChess(), board->getChessAt(c.markX, c.markY));
            EXPECT_TRUE(board->getLastChess()->isSelectShown());
        }
        // The undone cells take stones again.
        tapCell(7, 7);
        EXPECT_NE(board->getChessAt(7, 7), nullptr) << c.record;
        board->removeFromParent();
        frames(1);
    }
    // One move or none: the wrong-move sound and nothing else.
    settings(1, 0, 0, 0, "");
    startBoard();
    tapCell(3, 3);
    sounds();
    board->undoGame();
    EXPECT_EQ(board->getGame().moveCount, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sound/effect_wrong.wav"});

    // While the AI is to move (its answer may be on its way) nothing is taken back.
    settings(0, 0, 1, 0, "6|6#7|7");
    startBoard();
    ASSERT_TRUE(board->isAITurn());
    play(0.2);
    board->undoGame();
    EXPECT_EQ(board->getGame().moveCount, 2);
    ASSERT_TRUE(untilHumanTurn());
    EXPECT_EQ(board->getGame().moveCount, 3);
    expectStonesMatchRecord();
}

TEST_F(GameBoardTest, AnAIThatProposesATakenCellIsAskedAgainWithoutAStoneOrASound) {
    settings(0, 0, 0, 0);  // the person black and first; the AI answers on side 1
    startBoard();
    std::atomic<int> asked{0};
    board->setPlayer(1, Player::createWithAI(0, std::unique_ptr<OXPlayer>(new ListAI(
                                                    {{6, 6}, {0, 0}}, nullptr, &asked))));
    board->initSingleGame(0);
    ASSERT_EQ(board->getPlayer(1)->getAIName(), std::string("list"));
    tapCell(6, 6);
    sounds();
    // The taken cell comes back 2001 ms after the search began: refused, asked again.
    play(2.2);
    EXPECT_EQ(asked.load(), 2);
    EXPECT_EQ(board->getGame().moveCount, 1);
    EXPECT_TRUE(board->isAITurn());
    EXPECT_FALSE(contains(sounds(), "sound/effect_put.wav"));
    EXPECT_EQ(board->getChessAt(6, 6)->getChessColor(), 0);
    // The second answer lands on its own 2001 ms later.
    ASSERT_TRUE(untilHumanTurn());
    EXPECT_EQ(board->getGame().moveCount, 2);
    ASSERT_NE(board->getChessAt(0, 0), nullptr);
    EXPECT_EQ(board->getChessAt(0, 0)->getChessColor(), 1);
    EXPECT_TRUE(contains(sounds(), "sound/effect_put.wav"));
    expectStonesMatchRecord();
}

// Right after the person's stone the buttons are lit until the screen's next tick, while the
// AI already searches: resigning then is refused (the side to move, the AI, would lose), and
// a restart (the button, or the result panel's, which clears the board the same way) starts
// afresh beside the search, which goes on with the side it was started for.
TEST_F(GameBoardTest, WhileTheAISearchesResignIsRefusedAndRestartDropsTheSearch) {
    settings(0, 2, 0, 0);
    startBoard();
    std::atomic<bool> gate{false};
    // Whatever fails below, the gated search must end before the fixture waits for it.
    struct OpenAtEnd {
        std::atomic<bool>& gate;
        ~OpenAtEnd() { gate = true; }
    } openAtEnd{gate};
    std::atomic<int> asked{0};
    board->setPlayer(
        1, Player::createWithAI(2, std::unique_ptr<OXPlayer>(new ListAI({{7, 7}}, &gate, &asked))));
    board->initSingleGame(0);
    tapCell(6, 6);
    engine::RefPtr<Player> gated(board->getPlayer(1));
    ASSERT_TRUE(board->isSearchRunning());

    board->loseGame();
    EXPECT_EQ(board->getGameState(), GameState::Playing);
    EXPECT_EQ(board->getResult(), 0);
    EXPECT_EQ(panel<GameOverPanel>(), nullptr);

    // Frames until the new side's own search has answered; the gated one never does here,
    // so the fixture's helpers, which wait for every search, are no use.
    auto untilAnswered = [this] {
        for (int i = 0; i < 60000 && board->isAITurn(); ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !board->isAITurn();
    };
    for (int path = 0; path < 2; ++path) {
        SCOPED_TRACE(path == 0 ? "restart button" : "result panel's restart");
        // The first time the gated search runs; the second time the new game's own.
        if (path == 1) {
            // A cell the senior AI's answer (which depends on its clock) did not take.
            for (int x : {5, 4, 8, 3})
                if (board->getChessAt(x, x) == nullptr) {
                    tapCell(x, x);
                    break;
                }
        }
        ASSERT_TRUE(board->isSearchRunning());
        Player* before = board->getPlayer(1);
        if (path == 0) {
            board->restartGame();
        } else {
            board->resetGameBoard();
            board->initGame();
        }
        EXPECT_EQ(board->getGameState(), GameState::Playing);
        EXPECT_EQ(board->getGame().moveCount, 0);
        EXPECT_FALSE(board->isAITurn());
        EXPECT_NE(board->getPlayer(1), before);
        EXPECT_TRUE(board->getPlayer(1)->getIsAI());
        EXPECT_EQ(board->getPlayer(1)->getChessColor(), 1);
        EXPECT_EQ(board->getPlayer(1)->getLevel(), 2);
        // The new game's own search runs beside the gated one and answers.
        tapCell(6, 6);
        EXPECT_TRUE(board->isAITurn());
        if (path == 0) {
            ASSERT_TRUE(untilAnswered());
        }
    }
    // The gated search ends; its answer reaches its own side and changes nothing here.
    const int moves = board->getGame().moveCount;
    gate = true;
    waitForSearch();
    frames(2);
    EXPECT_EQ(gated->getPlayerState(), 2);
    EXPECT_EQ(gated->getChessGridX(), 7);
    EXPECT_EQ(board->getGame().moveCount, moves);
    ASSERT_TRUE(untilHumanTurn());
    EXPECT_EQ(board->getGame().moveCount, 2);
    expectStonesMatchRecord();
}

TEST_F(GameBoardTest, ACancelledTouchHidesTheFloatingStoneAndPlacesNothing) {
    settings(1, 0, 0, 0);
    startBoard();
    sounds();
    input()->touchBegan(0, worldOf(3, 3));
    ASSERT_TRUE(board->getFloatChess()->isVisible());
    input()->touchCancelled(0);
    EXPECT_FALSE(board->getFloatChess()->isVisible());
    // The end of a cancelled touch belongs to nobody.
    input()->touchEnded(0, worldOf(3, 3));
    EXPECT_EQ(board->getGame().moveCount, 0);
    EXPECT_EQ(board->getChessCount(), 0u);
    EXPECT_TRUE(sounds().empty());
    // The next touch places as usual.
    tapCell(3, 3);
    EXPECT_NE(board->getChessAt(3, 3), nullptr);
}

TEST_F(GameBoardTest, UndoAgainstTheAIKeepsItsBoardInStep) {
    settings(0, 1, 0, 0);
    startBoard();
    // The person's moves go to the first free cell of a short list.
    auto tapFree = [this] {
        const int cells[][2] = {{6, 6}, {7, 5}, {5, 7}, {8, 4}, {4, 8}, {3, 3}};
        for (const auto& c : cells)
            if (board->getGame().cell[c[0]][c[1]] == PIECE_EMPTY) return tapCell(c[0], c[1]);
    };
    tapFree();
    ASSERT_TRUE(untilHumanTurn());
    tapFree();
    ASSERT_TRUE(untilHumanTurn());
    ASSERT_EQ(board->getGame().moveCount, 4);
    board->undoGame();
    EXPECT_EQ(board->getGame().moveCount, 2);
    EXPECT_FALSE(board->isAITurn());
    // The strong AI answers a new move on a board equal to the record: a free cell.
    tapFree();
    ASSERT_TRUE(untilHumanTurn());
    EXPECT_EQ(board->getGame().moveCount, 4);
    expectStonesMatchRecord();
}

TEST_F(GameBoardTest, RestartOfAContinuedGameBringsTheStoredPositionBack) {
    const std::string stored = "6|6#7|7#5|5#8|8";
    settings(1, 0, 0, 0, stored);
    startBoard();
    tapCell(4, 4);
    tapCell(9, 9);
    play(1.0);
    ASSERT_EQ(board->getGame().moveCount, 6);
    board->restartGame();
    // The stored record stays until the game ends or the person leaves the screen again.
    EXPECT_EQ(board->getGameState(), GameState::Playing);
    EXPECT_EQ(board->getGame().moveCount, 4);
    EXPECT_EQ(board->getLevelData(), stored);
    EXPECT_EQ(board->getLastChess(), nullptr);
    EXPECT_FLOAT_EQ(board->getGameTime(), 0.0f);
    expectStonesMatchRecord();
    // A fresh game without a record: restart clears everything.
    GameData::getInstance()->setLevelData("", 1);
    board->restartGame();
    EXPECT_EQ(board->getGame().moveCount, 0);
    EXPECT_EQ(board->getChessCount(), 0u);
}

TEST_F(GameBoardTest, CellsAndPositionsFollowTheGridFormulas) {
    settings(1, 0, 0, 0);
    startBoard();
    float w = board->getGridSprite()->getContentSize().width;
    float h = board->getGridSprite()->getContentSize().height;
    float s = w * 0.068f;
    for (int i = 0; i < 13; ++i) {
        engine::Vec2 p = board->getPosOnGameBoard(i, i);
        EXPECT_EQ(p.x, static_cast<float>(0.025 * w + static_cast<double>((i + 1) * s)));
        EXPECT_EQ(p.y, static_cast<float>(0.975 * h - static_cast<double>((i + 1) * s)));
        EXPECT_EQ(board->getGridXY(p), std::make_pair(float(i), float(i)));
    }
    engine::Vec2 p = board->getPosOnGameBoard(4, 4);
    // Half a pitch right of column 4 starts column 5: the first float at or past that
    // boundary is in 5, the one before it in 4.
    double boundary = 0.025 * w + 0.5 * static_cast<double>(s) + 5 * static_cast<double>(s);
    float at = static_cast<float>(boundary);
    if (at < boundary) at = std::nextafter(at, 1e9f);
    EXPECT_EQ(board->getGridXY(engine::Vec2(at, p.y)).first, 5.0f);
    EXPECT_EQ(board->getGridXY(engine::Vec2(std::nextafter(at, 0.0f), p.y)).first, 4.0f);
    // The margins give -1 and 13.
    EXPECT_EQ(board->getGridXY(engine::Vec2(0.025f * w + 0.4f * s, p.y)).first, -1.0f);
    EXPECT_EQ(board->getGridXY(engine::Vec2(w - 1, 1)), std::make_pair(13.0f, 13.0f));

    // A tap in the left margin is refused with the wrong-move sound.
    sounds();
    tapAt(board->getGridSprite()->toWorld(engine::Vec2(0.025f * w + 0.4f * s, p.y)));
    EXPECT_EQ(board->getGame().moveCount, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sound/effect_wrong.wav"});
    // Lifted half a pitch right of (4, 4): the stone goes to (5, 4).
    tapAt(board->getGridSprite()->toWorld(engine::Vec2(at + 0.01f, p.y)));
    EXPECT_NE(board->getChessAt(5, 4), nullptr);
}

TEST_F(GameBoardTest, TheFloatingStoneFollowsTheFingerOverFreeCellsOnly) {
    settings(1, 0, 0, 0, "6|6#7|7");
    startBoard();
    FloatChess* floating = board->getFloatChess();
    EXPECT_FALSE(floating->isVisible());
    // Down on a taken cell: shown where it last was (the picture's corner at first).
    input()->touchBegan(0, worldOf(6, 6));
    EXPECT_TRUE(floating->isVisible());
    EXPECT_EQ(floating->getPosition(), engine::Vec2(0, 0));
    input()->touchMoved(0, worldOf(5, 6));
    EXPECT_EQ(floating->getPosition(), board->getPosOnGameBoard(5, 6));
    EXPECT_EQ(floating->getGridXY(), std::make_pair(5.0f, 6.0f));
    // Dragged onto the white stone it stays; lifted there: wrong move, nothing placed.
    input()->touchMoved(0, worldOf(7, 7));
    EXPECT_EQ(floating->getPosition(), board->getPosOnGameBoard(5, 6));
    sounds();
    input()->touchEnded(0, worldOf(7, 7));
    EXPECT_FALSE(floating->isVisible());
    EXPECT_EQ(board->getGame().moveCount, 2);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sound/effect_wrong.wav"});

    // A touch that starts off the board is not claimed, even when dragged onto it.
    engine::Vec2 off = board->getGridSprite()->toWorld(engine::Vec2(-20, -20));
    input()->touchBegan(0, off);
    input()->touchMoved(0, worldOf(3, 3));
    input()->touchEnded(0, worldOf(3, 3));
    EXPECT_FALSE(floating->isVisible());
    EXPECT_EQ(board->getGame().moveCount, 2);
}

TEST_F(GameBoardTest, NoTouchIsTakenWhileTheAIIsToMove) {
    settings(0, 0, 1, 0);  // the AI opens
    startBoard();
    ASSERT_TRUE(board->isAITurn());
    input()->touchBegan(0, worldOf(3, 3));
    EXPECT_FALSE(board->getFloatChess()->isVisible());
    input()->touchEnded(0, worldOf(3, 3));
    EXPECT_EQ(board->getChessAt(3, 3), nullptr);
}

// The stored record: good ones rebuild their position and stay stored; every malformed,
// hostile or finished one leaves the empty board and the cleared slot.
TEST_F(GameBoardTest, StoredRecordsAreRebuiltOrDiscarded) {
    std::vector<std::pair<int, int>> full = fullBoardOrder();
    std::string longest = recordOf(full, 168);
    std::string wholeBoard = recordOf(full, 169);
    struct Case {
        std::string record;
        int moves;  // -1: refused
    };
    const std::vector<Case> cases = {
        {"6|6#7|7", 2},
        {"6|6#7|7#", 2},  // a separator at the end is as good as none
        {"0|0#12|12#12|0#0|12#6|6", 5},
        {"6|6", 1},
        {longest, 168},
        {"6|6#7|7#1", -1},  // no "|"
        {"6|6#7|7|8", -1},  // three fields
        {"6|6#7|7|", -1},   // a stray "|"
        {"6|6##7|7", -1},   // an empty entry
        {"#6|6", -1},
        {"6,6#7|7", -1},  // wrong separator
        {"6|6;7|7", -1},
        {"a|b#7|7", -1},  // not digits
        {"6|6#7|7x", -1},
        {" 6|6#7|7", -1},  // white space
        {"+6|6#7|7", -1},  // signs
        {"-1|6#7|7", -1},
        {"6|6#07|7", -1},  // a leading zero is not what was written
        {"13|0#7|7", -1},  // off the board
        {"6|13#7|7", -1},
        {"99|99", -1},
        {"4294967302|6", -1},  // wraps to 6 in 32 bits
        {"6|6#7|7#6|6", -1},   // onto a taken cell
        {"6|6#6|6", -1},
        {"0|0#0|1#1|0#1|1#2|0#2|1#3|0#3|1#4|0#4|1", -1},  // five in a row already
        {"0|0#0|1#1|0#1|1#2|0#2|1#3|0#3|1#4|0", -1},
        {wholeBoard, -1},           // the board is full
        {wholeBoard + "#0|0", -1},  // more moves than cells
        {longest + "#" + longest, -1},
        {std::string(100000, '#'), -1},
    };
    for (const Case& c : cases) {
        settings(1, 0, 0, 0, c.record);
        startBoard();
        ASSERT_EQ(board->getGameState(), GameState::Playing);
        std::string shown = c.record.size() > 40 ? c.record.substr(0, 40) + "..." : c.record;
        if (c.moves < 0) {
            EXPECT_EQ(board->getGame().moveCount, 0) << shown;
            EXPECT_EQ(board->getChessCount(), 0u) << shown;
            EXPECT_EQ(board->getCurrentPlayerIndex(), 0) << shown;
            EXPECT_FALSE(GameData::getInstance()->isExistUnfinishedGame(1)) << shown;
        } else {
            EXPECT_EQ(board->getGame().moveCount, c.moves) << shown;
            EXPECT_EQ(board->getCurrentPlayerIndex(), c.moves % 2) << shown;
            EXPECT_EQ(GameData::getInstance()->getLevelData(1), c.record) << shown;
            EXPECT_EQ(board->getLastChess(), nullptr) << shown;
        }
        expectStonesMatchRecord();
        for (auto& entry : board->getGridSprite()->getChildren()) {
            engine::Vec2 at = entry->getPosition();
            EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= board->getContentSize().width &&
                        at.y <= board->getContentSize().height)
                << shown;
        }
        board->removeFromParent();
        frames(1);
    }
}

TEST_F(GameBoardTest, TheRecordIsWrittenOnlyWhilePlayingWithTwoMovesOrMore) {
    settings(1, 0, 0, 0);
    startBoard();
    EXPECT_EQ(board->getLevelData(), "");
    tapCell(6, 6);
    EXPECT_EQ(board->getLevelData(), "");
    tapCell(12, 0);
    tapCell(0, 12);
    EXPECT_EQ(board->getLevelData(), "6|6#12|0#0|12");
    board->loseGame();
    EXPECT_EQ(board->getLevelData(), "");

    // A game saved with the person black, continued as white: same cells, new colours.
    settings(0, 0, 0, 0, "6|6#7|7#5|5");
    GameData::getInstance()->setChessColor(1);
    startBoard();
    EXPECT_EQ(board->getGame().moveCount, 3);
    EXPECT_TRUE(board->getPlayer(0)->getIsAI());
    EXPECT_EQ(board->getChessAt(6, 6)->getChessColor(), 0);
    EXPECT_EQ(board->getChessAt(7, 7)->getChessColor(), 1);
    // White (the person) to move after three moves: side 1.
    EXPECT_EQ(board->getCurrentPlayerIndex(), 1);
    EXPECT_FALSE(board->isAITurn());
}

TEST_F(GameBoardTest, AStoredGameWithTheAIToMoveStartsItsSearch) {
    settings(0, 0, 1, 0, "6|6#7|7");  // the AI plays black, which is to move
    startBoard();
    ASSERT_TRUE(board->isAITurn());
    EXPECT_EQ(board->getPlayer(0)->getPlayerState(), 0);
    play(0.1);
    EXPECT_EQ(board->getPlayer(0)->getPlayerState(), 1);
    ASSERT_TRUE(untilHumanTurn());
    EXPECT_EQ(board->getGame().moveCount, 3);
}

}  // namespace
