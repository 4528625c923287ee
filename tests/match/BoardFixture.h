// A game board on the stage of a headless engine, with the cooked resources, a scratch
// settings store, the sounds recorded, and the board's loop ticking every 0.1 s of the
// virtual clock as the game screen runs it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/MenuSettings.h"
#include "engine/core/Clock.h"
#include "engine/draw/Label.h"
#include "engine/headless/EventRecorder.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTextureManager.h"
#include "match/GameBoard.h"
#include "match/data/GameData.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/io/TempDir.h"
#include "tests/kit/GameFiles.h"

// Black takes the cells where ((x + 2y) / 2) is even, white the others: 85 against 84 and no
// five anywhere, so the 169th stone fills the board for a draw.
inline std::vector<std::pair<int, int>> fullBoardOrder() {
    std::vector<std::pair<int, int>> black, white, order;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) ((x + 2 * y) / 2 % 2 == 0 ? black : white).push_back({x, y});
    for (size_t i = 0; i < black.size(); ++i) {
        order.push_back(black[i]);
        if (i < white.size()) order.push_back(white[i]);
    }
    return order;
}

// The saved-game text of the first count moves.
inline std::string recordOf(const std::vector<std::pair<int, int>>& moves, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i) text += "#";
        text += std::to_string(moves[i].first) + "|" + std::to_string(moves[i].second);
    }
    return text;
}

class BoardFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _files.open(dir, "data/settings.plist");
        GameData::releaseInstance();
        ZonSoundEngine::releaseInstance();
        ZonTextManager::releaseInstance();
        ZonTextureManager::getInstance()->addTextureByPlistFile("res/tessel.plist",
                                                                "res/tessel.png");
        engine::EventRecorder::instance().setEnabled(true);
        engine::EventRecorder::instance().take();
    }

    void TearDown() override {
        // A search still running holds its side until its answer reaches the main thread.
        waitForSearch();
        frames(1);
        engine::EventRecorder::instance().take();
        engine::EventRecorder::instance().setEnabled(false);
        afterTick = nullptr;
        board = nullptr;
        scene = nullptr;
        engine::Director::destroy();
        ZonTextureManager::releaseInstance();
        GameData::releaseInstance();
        ZonSoundEngine::releaseInstance();
        ZonTextManager::releaseInstance();
        // Fonts and fontconfig's answers go with the shared text renderer.
        engine::Label::releaseTextRenderer();
        _files.close();
        EngineFixture::TearDown();
    }

    // Settings as the menu leaves them before a game (applyMenuSettings).
    static void settings(int type, int level, int color, int order,
                         const std::string& record = "") {
        applyMenuSettings(type, level, color, order, record);
    }

    // A new empty scene made the running one (in place of the last, if any).
    void runNewScene() {
        scene = engine::Scene::create();
        engine::Director* director = engine::Director::getInstance();
        if (director->getCurrentScene())
            director->replaceScene(scene.get());
        else
            director->runScene(scene.get());
    }

    // A new board on a new scene, its loop scheduled every 0.1 s (then afterTick, when set);
    // run until it plays.
    GameBoard* startBoard(bool untilPlaying = true) {
        waitForSearch();
        afterTick = nullptr;
        runNewScene();
        board = GameBoard::create();
        EXPECT_NE(board, nullptr);
        if (!board) return nullptr;
        board->setPosition(375, 667);
        GameBoard* b = board.get();
        board->schedule(
            [this, b](float dt) {
                b->boardLoop(dt);
                if (afterTick) afterTick();
            },
            0.1f, "loop");
        scene->addChild(board.get());
        frames(1);
        for (int i = 0; untilPlaying && i < 60 && board->getGameState() != GameState::Playing; ++i)
            frames(1);
        return board.get();
    }

    // Waits in real time for every AI search to end; virtual time stands still meanwhile.
    static void waitForSearch() {
        if (!engine::Director::hasInstance()) return;
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        auto start = std::chrono::steady_clock::now();
        while (scheduler->runningWorkers() > 0 &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(60))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Runs seconds of virtual time, letting each AI search finish before time moves on.
    static void play(double seconds) {
        int n = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < n; ++i) {
            waitForSearch();
            frames(1);
        }
    }

    // Until the person is to move again (or the game stops playing); false after 30 s.
    bool untilHumanTurn() {
        for (int i = 0; i < 30 * 60; ++i) {
            if (board->getGameState() != GameState::Playing) return true;
            if (!board->isAITurn()) return true;
            waitForSearch();
            frames(1);
        }
        return false;
    }

    // Where cell (x, y) lies in the running scene.
    engine::Vec2 worldOf(int x, int y) const {
        return board->getGridSprite()->toWorld(board->getPosOnGameBoard(x, y));
    }
    static engine::EventDispatcher* input() {
        return engine::Director::getInstance()->getEventDispatcher();
    }
    static void tapAt(const engine::Vec2& p) {
        input()->touchBegan(0, p);
        input()->touchEnded(0, p);
    }
    void tapCell(int x, int y) { tapAt(worldOf(x, y)); }

    // The effects played since the last call, by file name.
    static std::vector<std::string> sounds() {
        std::vector<std::string> names;
        for (const auto& e : engine::EventRecorder::instance().take())
            if (e.kind == "sound" && e.call == "playEffect" && !e.args.empty()) {
                std::string path = e.args[0];
                size_t at = path.find("sound/");
                names.push_back(at == std::string::npos ? path : path.substr(at));
            }
        return names;
    }
    static bool contains(const std::vector<std::string>& list, const std::string& item) {
        for (const auto& s : list)
            if (s == item) return true;
        return false;
    }

    // Every occupied cell of the record has one stone of its side's colour at its place,
    // and the map holds nothing else.
    void expectStonesMatchRecord() {
        const OXGame& game = board->getGame();
        size_t occupied = 0;
        for (int x = 0; x < 13; ++x)
            for (int y = 0; y < 13; ++y) {
                Chess* chess = board->getChessAt(x, y);
                if (game.cell[x][y] == PIECE_EMPTY) {
                    EXPECT_EQ(chess, nullptr) << x << "," << y;
                    continue;
                }
                ++occupied;
                ASSERT_NE(chess, nullptr) << x << "," << y;
                EXPECT_EQ(chess->getChessColor(),
                          board->getPlayer(game.cell[x][y])->getChessColor());
                EXPECT_EQ(chess->getPosition(), board->getPosOnGameBoard(x, y));
                EXPECT_EQ(chess->getParent(), board->getGridSprite());
            }
        EXPECT_EQ(board->getChessCount(), occupied);
        EXPECT_EQ(static_cast<int>(occupied), game.moveCount);
    }

    TempDir dir;
    std::function<void()> afterTick;
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<GameBoard> board;

  private:
    GameFiles _files;
};
