// Paged view: the swipe threshold, page events, scrolling to a page on the virtual clock.
#include <vector>

#include "engine/widgets/PageView.h"
#include "tests/engine/UiFixture.h"

namespace engine {
namespace {

class PageViewTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = PageView::create();
        view->setContentSize(Size(300, 200));
        view->setPosition(100, 100);
        for (int i = 0; i < 3; ++i) {
            auto* page = Node::create();
            page->setContentSize(Size(300, 200));
            view->addPage(page);
        }
        view->setCallback([this](Ref* sender, PageView::EventType) {
            EXPECT_EQ(sender, view);
            events.push_back(view->getCurrentPage());
        });
        scene->addChild(view);
    }

    void swipe(float fromX, float toX, float y = 200) {
        down(fromX, y);
        for (int i = 1; i <= 4; ++i) move(fromX + (toX - fromX) * i / 4, y);
        up(toX, y);
    }

    PageView* view = nullptr;
    std::vector<long> events;
};

TEST_F(PageViewTest, ASwipeTurnsThePageOnlyPastTheThreshold) {
    // The default threshold is 0.15 of the page width: 45 units here.
    struct Case {
        const char* name;
        long startPage;
        float dx;
        long endPage;
    };
    const Case cases[] = {
        {"short swipe left springs back", 0, -40, 0},   {"long swipe left turns", 0, -60, 1},
        {"swipe right on the first page", 0, 120, 0},   {"swipe right turns back", 1, 60, 0},
        {"one page per swipe however far", 0, -280, 1}, {"swipe left on the last page", 2, -120, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->setCurrentPage(c.startPage);
        events.clear();
        swipe(250, 250 + c.dx);
        EXPECT_EQ(view->getCurrentPage(), c.endPage);
        EXPECT_EQ(events.size(), c.endPage != c.startPage ? 1u : 0u);
        frames(30);
        EXPECT_FALSE(view->isScrolling());
        EXPECT_FLOAT_EQ(view->getScrollOffset(), -300.0f * c.endPage);
    }

    view->setSwipeThreshold(100);
    view->setCurrentPage(0);
    swipe(250, 170);
    EXPECT_EQ(view->getCurrentPage(), 0);
    swipe(250, 140);
    EXPECT_EQ(view->getCurrentPage(), 1);
}

TEST_F(PageViewTest, TheStripFollowsTheFingerAndOnlyTheViewTakesTouches) {
    down(300, 200);
    move(250, 200);
    EXPECT_FLOAT_EQ(view->getScrollOffset(), -50);
    // Past the first page it moves less than the finger.
    move(400, 200);
    EXPECT_GT(view->getScrollOffset(), 0);
    EXPECT_LT(view->getScrollOffset(), 100);
    up(400, 200);
    frames(30);
    EXPECT_FLOAT_EQ(view->getScrollOffset(), 0);

    // A swipe that starts outside the view is not the view's.
    swipe(50, -100);
    EXPECT_EQ(view->getCurrentPage(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(PageViewTest, ScrollToPageSlidesInAShortAnimation) {
    view->scrollToPage(2);
    // The index and its event come at once; the strip follows over 0.3 s.
    EXPECT_EQ(view->getCurrentPage(), 2);
    EXPECT_EQ(events, (std::vector<long>{2}));
    EXPECT_TRUE(view->isScrolling());
    frames(9);
    float halfway = view->getScrollOffset();
    EXPECT_LT(halfway, -300);  // eased: more than half the way after half the time
    EXPECT_GT(halfway, -600);
    frames(9);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_FLOAT_EQ(view->getScrollOffset(), -600);
    // Only the page that shows is visible.
    EXPECT_FALSE(view->getPage(0)->isVisible());
    EXPECT_FALSE(view->getPage(1)->isVisible());
    EXPECT_TRUE(view->getPage(2)->isVisible());

    view->scrollToPage(3);
    view->scrollToPage(-1);
    view->scrollToPage(2);  // already there
    EXPECT_EQ(events.size(), 1u);
    view->setCurrentPage(0);
    EXPECT_EQ(events, (std::vector<long>{2, 0}));
    EXPECT_FLOAT_EQ(view->getScrollOffset(), 0);
}

TEST_F(PageViewTest, AFingerCatchesASlidingStrip) {
    view->scrollToPage(1);
    frames(5);
    float caught = view->getScrollOffset();
    down(250, 200);
    frames(30);
    EXPECT_FLOAT_EQ(view->getScrollOffset(), caught);
    up(250, 200);
    frames(30);
    EXPECT_FLOAT_EQ(view->getScrollOffset(), -300);
    EXPECT_EQ(view->getCurrentPage(), 1);
}

}  // namespace
}  // namespace engine
