// Design resolution: which policy a window shape gets, the visible size it leads to, and
// the mapping between design units and pixels (also after a resize).
#include <gtest/gtest.h>

#include "engine/draw/RenderView.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class RenderViewTest : public EngineFixture {};

TEST_F(RenderViewTest, PolicyAndVisibleSizeForATableOfWindows) {
    const Size design(750, 1334);
    struct Case {
        Size frame;
        ResolutionPolicy policy;
        Size visible;
    };
    const Case cases[] = {
        // Exactly the design's shape: fixed width, everything visible.
        {{750, 1334}, ResolutionPolicy::FixedWidth, {750, 1334}},
        {{375, 667}, ResolutionPolicy::FixedWidth, {750, 1334}},
        // 9:16 is a hair wider than 750:1334.
        {{450, 800}, ResolutionPolicy::FixedHeight, {750.375f, 1334}},
        {{1080, 1920}, ResolutionPolicy::FixedHeight, {750.375f, 1334}},
        // Tall phones: narrower, so the height grows.
        {{1080, 2400}, ResolutionPolicy::FixedWidth, {750, 1666.667f}},
        {{1440, 3200}, ResolutionPolicy::FixedWidth, {750, 1666.667f}},
        // Tablets and landscape windows: wider, so the width grows.
        {{1536, 2048}, ResolutionPolicy::FixedHeight, {1000.5f, 1334}},
        {{800, 600}, ResolutionPolicy::FixedHeight, {1778.667f, 1334}},
    };
    for (const Case& c : cases) {
        ResolutionPolicy policy = RenderView::fitPolicy(c.frame, design);
        EXPECT_EQ(policy, c.policy) << c.frame.width << "x" << c.frame.height;
        RefPtr<RenderView> view = RenderView::createHeadless(c.frame);
        view->setDesignSize(design.width, design.height, policy);
        EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 1e-2);
        EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 1e-2);
        // The visible area fills the frame exactly.
        EXPECT_NEAR(view->getVisibleSize().width * view->getScale(), c.frame.width, 1e-2);
        EXPECT_NEAR(view->getVisibleSize().height * view->getScale(), c.frame.height, 1e-2);
    }
}

TEST_F(RenderViewTest, TwoDesignsFollowTheFrameShapeAtEveryResize) {
    const Size portrait(750, 1334), landscape(1200, 760);
    struct Case {
        Size frame;
        bool landscape;
        Size visible;
    };
    // One view resized through them all: each size gets what a view made at it would.
    const Case cases[] = {
        {{450, 800}, false, {750.375f, 1334}},
        {{1080, 2400}, false, {750, 1666.667f}},
        {{800, 801}, false, {1332.335f, 1334}},  // a hair taller than wide is still portrait
        {{800, 800}, true, {1200, 1200}},        // square: the landscape design, full width
        {{1280, 800}, true, {1216, 760}},
        {{1920, 1080}, true, {1351.111f, 760}},
        {{844, 390}, true, {1644.718f, 760}},
        {{1000, 760}, true, {1200, 912}},  // wider than tall, narrower than the design
        {{450, 800}, false, {750.375f, 1334}},
    };
    RefPtr<RenderView> view = RenderView::createHeadless(cases[0].frame);
    view->setDesignSizes(portrait, landscape);
    for (const Case& c : cases) {
        view->setFrameSize(c.frame);
        EXPECT_EQ(view->isLandscape(), c.landscape) << c.frame.width << "x" << c.frame.height;
        EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 1e-2);
        EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 1e-2);
        EXPECT_NEAR(view->getVisibleSize().width * view->getScale(), c.frame.width, 1e-2);
        EXPECT_NEAR(view->getVisibleSize().height * view->getScale(), c.frame.height, 1e-2);
        EXPECT_EQ(view->getPortraitDesignSize(), portrait);
    }
}

TEST(RenderView, AWindowNeverOpensLargerThanTheDisplaysUsableArea) {
    const struct {
        Size wanted, usable, opened;
    } cases[] = {
        {{450, 800}, {1920, 1040}, {450, 800}},    // fits: as asked
        {{800, 1400}, {800, 1400}, {800, 1400}},   // exactly the usable area
        {{8192, 8192}, {800, 1400}, {800, 800}},   // square stays square
        {{750, 1334}, {1280, 1024}, {575, 1024}},  // portrait: the height decides
        {{8192, 120}, {1920, 1080}, {1920, 28}},   // a sliver keeps its shape
        {{450, 800}, {0, 0}, {450, 800}},          // no display size known
    };
    for (const auto& c : cases) {
        Size opened = RenderView::fitWindowSize(c.wanted, c.usable);
        EXPECT_EQ(opened, c.opened)
            << c.wanted.width << "x" << c.wanted.height << " on " << c.usable.width << "x"
            << c.usable.height << ": " << opened.width << "x" << opened.height;
        if (c.usable.width > 0) {
            EXPECT_LE(opened.width, c.usable.width);
            EXPECT_LE(opened.height, c.usable.height);
        }
    }
}

TEST_F(RenderViewTest, DesignUnitsMapToPixelsWithYUpAndBack) {
    RefPtr<RenderView> view = RenderView::createHeadless(Size(375, 667));
    view->setDesignSize(750, 1334, ResolutionPolicy::FixedWidth);
    AffineTransform t = view->designToPixels();
    Vec2 bottomLeft = t.apply(Vec2(0, 0));
    Vec2 topRight = t.apply(Vec2(750, 1334));
    EXPECT_NEAR(bottomLeft.x, 0, 1e-3);
    EXPECT_NEAR(bottomLeft.y, 667, 1e-3);
    EXPECT_NEAR(topRight.x, 375, 1e-3);
    EXPECT_NEAR(topRight.y, 0, 1e-3);
    Vec2 back = view->pixelsToDesign(Vec2(100, 100));
    EXPECT_NEAR(back.x, 200, 1e-3);
    EXPECT_NEAR(back.y, 1334 - 200, 1e-3);
}

TEST_F(RenderViewTest, AResizedFrameKeepsTheVisibleAreaAndCentresIt) {
    RefPtr<RenderView> view = RenderView::createHeadless(Size(375, 667));
    view->setDesignSize(750, 1334, ResolutionPolicy::FixedWidth);
    view->setFrameSize(Size(1000, 667));  // a landscape window: bars left and right
    EXPECT_NEAR(view->getVisibleSize().width, 750, 1e-3);
    EXPECT_NEAR(view->getVisibleSize().height, 1334, 1e-3);
    float x, y, w, h;
    view->getViewport(x, y, w, h);
    EXPECT_NEAR(w, 375, 1e-2);
    EXPECT_NEAR(h, 667, 1e-2);
    EXPECT_NEAR(x, 312.5f, 1e-2);
    EXPECT_NEAR(y, 0, 1e-2);
    Vec2 centre = view->pixelsToDesign(Vec2(500, 333.5f));
    EXPECT_NEAR(centre.x, 375, 1e-2);
    EXPECT_NEAR(centre.y, 667, 1e-2);
}

}  // namespace
