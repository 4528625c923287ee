// The game screen in a process of its own for the match benchmarks: the app started in a
// window or headless, the cooked resources, a scratch data directory, and a finger that taps
// cells and buttons as a player would.
#pragma once

#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "bench/MenuSettings.h"
#include "engine/draw/RenderView.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "kit/ZonTextureManager.h"
#include "match/GameBoard.h"
#include "match/GameLayer.h"
#include "match/data/GameData.h"
#include "shell/GameScene.h"

class MatchBenchApp : public engine::Application {
  public:
    bool onLaunch() override {
        engine::Director* director = engine::Director::getInstance();
        engine::RenderView* view = engine::RenderView::create("Tessel bench");
        if (!view) return false;
        director->setRenderView(view);
        director->setFrameInterval(1.0 / 60.0);
        view->setDesignSize(
            750, 1334,
            engine::RenderView::fitPolicy(view->getFrameSize(), engine::Size(750, 1334)));
        return true;
    }

    // Settings as the menu would leave them, then a new game screen (replacing any other).
    static GameLayer* openGame(int type, int level, int color, int order,
                               const std::string& record) {
        applyMenuSettings(type, level, color, order, record);
        // The common atlases, which the menu scene would have loaded for the rest of the run.
        static bool commonLoaded = false;
        if (!commonLoaded) {
            ZonTextureManager* textures = ZonTextureManager::getInstance();
            textures->addTextureByPlistFile("res/common.plist", "res/common.png");
            textures->addTextureByPlistFile("res/common_btns.plist", "res/common_btns.png");
            commonLoaded = true;
        }
        GameScene* scene = GameScene::create();
        if (!scene) return nullptr;
        engine::Director* director = engine::Director::getInstance();
        if (director->getCurrentScene())
            director->replaceScene(scene);
        else
            director->runScene(scene);
        director->applyPendingScene();
        return dynamic_cast<GameLayer*>(scene->getChildren().front());
    }
};

// A fresh data directory and the cooked resources; call before the app launches.
inline std::string prepareMatchBench() {
    char pattern[] = "/tmp/tessel-match-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    std::string dir = made ? made : "/tmp";
    engine::FileUtils::instance().addSearchPath(TESSEL_RESOURCE_DIR, true);
    engine::FileUtils::instance().setWritableDir(dir);
    return dir;
}

inline void waitForSearches() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    while (scheduler->runningWorkers() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

inline void tapWorld(const engine::Vec2& p) {
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->touchBegan(0, p);
    input->touchEnded(0, p);
}

inline void tapNode(const engine::Node* node) {
    engine::Rect box = node->getWorldBoundingBox();
    tapWorld(engine::Vec2(box.getMidX(), box.getMidY()));
}

inline void tapCell(GameBoard* board, int x, int y) {
    tapWorld(board->getGridSprite()->toWorld(board->getPosOnGameBoard(x, y)));
}
