// Gallery scene: one screen of every engine node and action kind.
#include "app/gallery/GalleryScene.h"

#include "app/gallery/GalleryArt.h"
#include "app/gallery/GalleryDragBox.h"
#include "app/gallery/GalleryPages.h"
#include "app/gallery/GallerySwallowPanel.h"
#include "app/gallery/GalleryTapTarget.h"
#include "engine/actions/CallFunction.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Speed.h"
#include "engine/draw/Sprite.h"
#include "engine/headless/EventRecorder.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/io/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "panels/BasePanel.h"

using namespace engine;

// Builds the gallery's main screen and hands it to GalleryPages, which spreads it over pages.
// init() loads the pictures, then adds rows of sprites, colour layers, nested nodes and touch
// boxes, placed as fractions of the visible size. The rows are linked in one place: taps on the
// target change the speed of the ring's action through _ringSpeed. onEnter() adds the Back key
// handling, which serves an open dialog before it leaves the program. When init() fails, create()
// releases the scene and returns null.
GalleryScene* GalleryScene::create() {
    auto* scene = new GalleryScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    scene->release();
    return nullptr;
}

bool GalleryScene::init() {
    if (!Scene::init()) return false;
    // Comes before everything else because the rows below look up their frames and pictures by
    // name without checking for null.
    if (!GalleryArt::load()) {
        log("gallery: cannot make its pictures");
        return false;
    }
    Size vs = Director::getInstance()->getVisibleSize();
    float w = vs.width, h = vs.height;

    addChild(ColorLayer::create(ColorRGBA(30, 34, 42, 255)), -10);
    auto* bar = ColorLayer::create(ColorRGBA(60, 70, 96, 255), w, 0.07f * h);
    // The bar starts at 0.93 of the height and is 0.07 tall, so it ends exactly at the top edge.
    bar->setPosition(0, 0.93f * h);
    addChild(bar, 0, "title bar");

    // Row 1: an atlas sprite turning, an image sprite breathing, a trimmed frame under a
    // speed control that the tap target switches.
    auto* star = Sprite::fromFrameName("gallery_star.png");
    star->setPosition(0.2f * w, 0.8f * h);
    star->setScale(2);
    star->runAction(RepeatForever::create(RotateBy::create(2, 360)));
    addChild(star, 0, "turning star");

    auto* ball = Sprite::create("gallery/ball.png");
    ball->setPosition(0.5f * w, 0.8f * h);
    ball->setScale(2);
    // Starts and ends at scale 2.0, the scale set above, so the 1.2 second loop repeats without a
    // jump.
    ball->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.6f, 2.4f), ScaleTo::create(0.6f, 2.0f))));
    addChild(ball, 0, "breathing ball");

    auto* ring = Sprite::fromFrameName("gallery_ring.png");
    ring->setPosition(0.8f * w, 0.8f * h);
    ring->setScale(2);
    // The pointer is kept so the tap callback can change the speed while the action runs. A full
    // turn lasts one second at speed 1, so it takes two seconds at the starting speed of 0.5.
    _ringSpeed = Speed::create(RepeatForever::create(RotateBy::create(1, -360)), 0.5f);
    ring->runAction(_ringSpeed);
    addChild(ring, 0, "speed ring");

    // Row 2: overlapping translucent colour layers; the z-order decides which is on top.
    const ColorRGBA colours[3] = {ColorRGBA(230, 60, 60, 200), ColorRGBA(60, 200, 90, 160),
                                  ColorRGBA(70, 110, 240, 140)};
    // Each square is 0.22 of the width wide but only 0.17 further right than the last, so
    // neighbours overlap by 0.05. The z-order falls from 2 to 0, which puts the first square on
    // top although it is added first.
    for (int i = 0; i < 3; ++i) {
        auto* square = ColorLayer::create(colours[i], 0.22f * w, 0.22f * w);
        square->setPosition((0.18f + 0.17f * i) * w, (0.56f + 0.02f * i) * h);
        addChild(square, 2 - i, "colour " + std::to_string(i));
    }

    // Row 3: nested transforms. The parent turns, scales and tints; children inherit.
    auto* parent = Node::create();
    parent->setPosition(0.5f * w, 0.38f * h);
    parent->setRotation(15);
    parent->setScale(1.2f);
    parent->setColor(ColorRGB(255, 200, 200));
    parent->setName("nested parent");
    auto* plate = ColorLayer::create(ColorRGBA(200, 200, 200, 255), 0.4f * w, 0.1f * h);
    // Moved back by half its own size, so the plate is centred on the parent's origin, the point
    // the parent turns about. Its z-order of -1 keeps it behind the child star.
    plate->setPosition(-0.2f * w, -0.05f * h);
    parent->addChild(plate, -1, "plate");
    auto* child = Sprite::fromFrameName("gallery_star.png");
    child->setPosition(0.15f * w, 0);
    child->setRotation(-45);
    child->setScale(1.2f, 0.7f);
    child->runAction(RepeatForever::create(RotateBy::create(4, 360)));
    parent->addChild(child, 1, "child star");
    auto* grandchild = Sprite::create("gallery/ball.png");
    // This position is in the child star's space, so the ball circles with the star. Its scale
    // multiplies down the chain: 0.5 x 1.2 x 1.2 = 0.72 across and 0.5 x 0.7 x 1.2 = 0.42 upwards.
    grandchild->setPosition(60, 30);
    grandchild->setScale(0.5f);
    child->addChild(grandchild, 1, "grandchild ball");
    addChild(parent, 1);

    // Row 4: a tap target half under a swallowing panel, and a box to drag around.
    auto* target = GalleryTapTarget::create();
    target->setPosition(0.3f * w, 0.17f * h);
    target->setScale(2.5f);
    target->setTapCallback([this](int taps) {
        // Odd taps give speed 2 (half a second a turn), even taps return to the starting 0.5.
        if (_ringSpeed) _ringSpeed->setSpeed(taps % 2 ? 2.0f : 0.5f);
    });
    addChild(target, 1, "tap target");
    // Taken after the position and scale are set, because the panel is fitted to the target as it
    // appears on screen. The panel runs from the middle of the box to 40 past its right edge, with
    // 20 to spare above and below, so only the left half of the target can still be tapped.
    Rect box = target->getBoundingBox();
    auto* panel = GallerySwallowPanel::create(box.size.width * 0.5f + 40, box.size.height + 40);
    panel->setPosition(box.getMidX(), box.getMinY() - 20);
    addChild(panel, 2, "swallow panel");

    auto* drag = GalleryDragBox::create(0.16f * w);
    drag->setPosition(0.68f * w, 0.1f * h);
    // The highest z-order of this row, so the box stays above the swallowing panel when dragged
    // across it.
    addChild(drag, 3, "drag box");

    // A delayed call: shows that sequences call back on time.
    runAction(Sequence::create(Delay::create(1.0f), CallFunction::create([] {
                                   EventRecorder::instance().record("gallery", "ready");
                               })));
    // Labels and widgets follow on pages of their own.
    return GalleryPages::arrange(this);
}

void GalleryScene::onEnter() {
    Scene::onEnter();
    auto* keys = KeyListener::create();
    keys->onKeyReleased = [](KeyCode code, Event*) {
        if (code != KeyCode::Back) return;
        // A dialog showing takes the key, the earliest shown first, as on the game's screens.
        if (Scene* scene = Director::getInstance()->getCurrentScene()) {
            // Only direct children of the current scene are looked at, and a dialog must have both
            // the panel tag and the key interface. The return after the first match lets one key
            // press reach one dialog and keeps the program running.
            for (Node* child : scene->getChildren()) {
                auto* panel = dynamic_cast<ZonKeyBackListener*>(child);
                if (child->getTag() != kPanelTag || !panel) continue;
                panel->onKeyBackHandle();
                return;
            }
        }
        // Recorded before quit(), so the record holds the key press that ended the program.
        EventRecorder::instance().record("gallery", "back");
        if (Application* app = Application::getInstance()) app->quit();
    };
    Director::getInstance()->getEventDispatcher()->addListener(keys, this);
}
