// The scene makers registered by the shell, and the scene change itself.
#include "kit/ZonSceneRouter.h"

#include <utility>

#include "engine/io/Log.h"
#include "engine/scene/Director.h"

namespace {

// Keeps one maker for the menu scene and one for the game scene, and changes scenes through the
// director. The makers are function-local statics, so they are built on first use and can be set
// from other static initialisers. Both open calls share open(), which leaves the running scene
// untouched unless a new one was made.
ZonSceneRouter::SceneMaker& menuMaker() {
    static ZonSceneRouter::SceneMaker maker;
    return maker;
}

ZonSceneRouter::SceneMaker& gameMaker() {
    static ZonSceneRouter::SceneMaker maker;
    return maker;
}

bool open(const ZonSceneRouter::SceneMaker& maker, const char* what) {
    if (!maker) {
        engine::log("scenes: no %s scene is registered", what);
        return false;
    }
    engine::Scene* scene = maker();
    if (!scene) {
        engine::log("scenes: the %s scene could not be made", what);
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    // The director needs runScene for its first scene; replaceScene needs one already running.
    if (director->getCurrentScene()) {
        director->replaceScene(scene);
    } else {
        director->runScene(scene);
    }
    return true;
}

}  // namespace

void ZonSceneRouter::setMenuSceneMaker(SceneMaker maker) {
    menuMaker() = std::move(maker);
}

void ZonSceneRouter::setGameSceneMaker(SceneMaker maker) {
    gameMaker() = std::move(maker);
}

bool ZonSceneRouter::openMenuScene() {
    return open(menuMaker(), "menu");
}

bool ZonSceneRouter::openGameScene() {
    return open(gameMaker(), "game");
}
