// The working scenes' music.
#include "shell/BaseScene.h"

#include "kit/ZonSoundEngine.h"

void BaseScene::onEnter() {
    engine::Scene::onEnter();
    // Music that already plays goes on without a restart: menu and game share theirs.
    ZonSoundEngine* sound = ZonSoundEngine::getInstance();
    sound->playBgm(_bgm, _isBgmLoop);
    sound->setBgmVolume(_bgmVolume);
}

void BaseScene::onExit() {
    engine::Scene::onExit();
}
