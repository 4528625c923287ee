// A headless engine on the game's cooked resources for the panel tests: the English string
// table, the real atlases and sounds, a scratch settings store, the event recorder on, and a
// running scene whose screen layer counts what reaches it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/AnimationCache.h"
#include "engine/draw/Label.h"
#include "engine/headless/EventRecorder.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/io/Language.h"
#include "engine/scene/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kit/ZonAnimationManager.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTextureManager.h"
#include "panels/BaseLayer.h"
#include "panels/BasePanel.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/io/TempDir.h"
#include "tests/kit/GameFiles.h"

// A screen layer that listens for the back key and counts what reaches it: its own back
// action and the touches that get through to it.
class CountingLayer : public BaseLayer {
  public:
    static CountingLayer* create(bool keyBack) {
        auto* layer = new CountingLayer(keyBack);
        layer->init();
        layer->autorelease();
        return layer;
    }
    void onEnter() override {
        BaseLayer::onEnter();
        engine::TouchListener* touches = engine::TouchListener::create();
        touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesSeen;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addListener(touches, this);
    }
    void onLayerKeyBack() override { ++backKeys; }

    int backKeys = 0;
    int touchesSeen = 0;

  private:
    explicit CountingLayer(bool keyBack) { _isKeyBackEnabled = keyBack; }
};

class PanelFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _files.open(dir, "settings.plist");
        engine::setLanguageOverride("en");
        ZonTextManager::releaseInstance();
        engine::EventRecorder::instance().setEnabled(true);
        engine::EventRecorder::instance().take();

        scene = engine::Scene::create();
        layer = CountingLayer::create(true);
        scene->addChild(layer);
        run(scene);
    }

    void TearDown() override {
        engine::Director::destroy();
        ZonSoundEngine::releaseInstance();
        engine::AudioEngine::end();
        ZonTextManager::releaseInstance();
        ZonAnimationManager::releaseInstance();
        ZonTextureManager::releaseInstance();
        engine::AnimationCache::instance().removeAllAnimations();
        engine::Label::releaseTextRenderer();
        engine::EventRecorder::instance().take();
        engine::EventRecorder::instance().setEnabled(false);
        _files.close();
        engine::setLanguageOverride("");
        EngineFixture::TearDown();
    }

    // The atlas a screen would have loaded for its dialogs.
    static void loadAtlas(const std::string& name) {
        ZonTextureManager::getInstance()->addTextureByPlistFile("res/" + name + ".plist",
                                                                "res/" + name + ".png");
    }

    // Runs frames for s virtual seconds.
    static void wait(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }

    static engine::EventDispatcher* input() {
        return engine::Director::getInstance()->getEventDispatcher();
    }
    static void tap(const engine::Vec2& p) {
        input()->touchBegan(0, p);
        input()->touchEnded(0, p);
    }
    // The world centre of a node.
    static engine::Vec2 centreOf(const engine::Node* node) {
        engine::Rect box = node->getWorldBoundingBox();
        return engine::Vec2(box.getMidX(), box.getMidY());
    }
    static void backKey() { input()->keyReleased(engine::KeyCode::Back); }

    // The panels on the running scene, in their order there.
    std::vector<engine::Node*> panels() const {
        std::vector<engine::Node*> out;
        for (engine::Node* child : scene->getChildren())
            if (child->getTag() == kPanelTag) out.push_back(child);
        return out;
    }

    // The sound and platform requests since the last look, as "call first-argument".
    static std::vector<std::string> requests() {
        std::vector<std::string> out;
        for (const auto& entry : engine::EventRecorder::instance().take()) {
            std::string line = entry.call;
            if (!entry.args.empty()) line += " " + entry.args.front();
            out.push_back(line);
        }
        return out;
    }
    static int countOf(const std::vector<std::string>& lines, const std::string& needle) {
        int n = 0;
        for (const std::string& line : lines)
            if (line.find(needle) != std::string::npos) ++n;
        return n;
    }

    TempDir dir;
    engine::Scene* scene = nullptr;
    CountingLayer* layer = nullptr;

  private:
    GameFiles _files;
};
