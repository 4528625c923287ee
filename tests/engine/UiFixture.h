// A running scene on the virtual clock, with fingers and made-up sprite frames, for the
// tests of labels, sprites and widgets.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/actions/AnimationCache.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/draw/Label.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture.h"
#include "engine/draw/TextureCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
        Clock::setVirtual(true);
        scene = Scene::create();
        Director::getInstance()->runScene(scene);
        Director::getInstance()->applyPendingScene();
    }

    void TearDown() override {
        Director::destroy();
        AnimationCache::instance().removeAllAnimations();
        SpriteFrameCache::instance().removeAllFrames();
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();
        // Fonts and fontconfig's answers go with the shared text renderer.
        Label::releaseTextRenderer();
    }

    static void frame(float dt = 1.0f / 60) { Director::getInstance()->mainLoop(dt); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static EventDispatcher* input() { return Director::getInstance()->getEventDispatcher(); }
    static void down(float x, float y) { input()->touchBegan(0, Vec2(x, y)); }
    static void move(float x, float y) { input()->touchMoved(0, Vec2(x, y)); }
    static void up(float x, float y) { input()->touchEnded(0, Vec2(x, y)); }
    static void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }

    // A plain w x h picture registered as a frame of that name.
    static SpriteFrame* makeFrame(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 200, 200, 255));
        SpriteFrame* frame = SpriteFrame::fromTexture(Texture::fromSurface(s));
        SpriteFrameCache::instance().addFrame(frame, name);
        return frame;
    }

    Scene* scene = nullptr;
};

}  // namespace engine
