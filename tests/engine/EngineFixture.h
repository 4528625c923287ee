// A headless engine for each test: dummy SDL drivers, virtual clock, a 450 x 800 view with
// the game's 750-wide design resolution; everything freed (and checked) afterwards.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/draw/RenderView.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _liveBefore = engine::Ref::liveCount();
        engine::Clock::setVirtual(true);
        engine::RenderView::setHeadlessMode(true);
        engine::RenderView* view = engine::RenderView::createHeadless(frameSize());
        view->setDesignSize(750, 1334, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance()->setRenderView(view);
    }

    void TearDown() override {
        engine::Director::destroy();
        engine::SpriteFrameCache::instance().removeAllFrames();
        engine::TextureCache::instance().removeAllTextures();
        engine::AutoreleasePool::instance().drain();
        EXPECT_EQ(engine::Ref::liveCount(), _liveBefore) << "engine objects leaked";
        SDL_Quit();
    }

    virtual engine::Size frameSize() const { return engine::Size(450, 800); }

    // Runs n frames of 1/60 s.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }

    // Makes scene the running scene and lets it enter the stage.
    static void run(engine::Scene* scene) {
        engine::Director::getInstance()->runScene(scene);
        frames(1);
    }

  private:
    long _liveBefore = 0;
};
