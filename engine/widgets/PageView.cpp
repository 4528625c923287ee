// Paged view: a strip of pages that follows the finger and settles on whole pages.
#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Renderer.h"
#include "engine/headless/JsonWriter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// A slide takes this long whatever its distance, so crossing five pages moves the strip faster
// than crossing one.
constexpr float kScrollSeconds = 0.3f;
// A swipe farther than this share of the page width turns the page.
constexpr float kDefaultThresholdShare = 0.15f;
// Dragging past the first or last page moves the strip only this much per unit.
constexpr float kEdgeResistance = 0.3f;
// Names the step callback of a slide; each place that stops a slide unschedules this key and
// clears _scrolling along with it.
const char* kScrollKey = "pageview:scroll";
}  // namespace

// Returns null when init fails; the half-built view is then released here instead of going to
// autorelease.
PageView* PageView::create() {
    auto* view = new PageView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    view->release();
    return nullptr;
}

bool PageView::init() {
    if (!Node::init()) return false;
    _strip = Node::create();
    if (!_strip) return false;
    addChild(_strip, 0, "pages");
    return true;
}

void PageView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // A size may be set before init has made the strip, and layoutPages and setOffset use _strip
    // unchecked.
    if (!_strip) return;
    layoutPages();
    // Page slots are multiples of the width, so the old offset no longer fits: on page 2, going
    // from width 400 to 300 moves the strip from -800 to -600.
    setOffset(-static_cast<float>(_current) * size.width);
}

void PageView::addPage(Node* page) {
    // A page that already has a parent is ignored, not moved over.
    if (!page || !_strip || page->getParent()) return;
    _strip->addChild(page);
    layoutPages();
    // The offset stays as it was; the call is for the visibility pass, so that a page added
    // outside the view starts hidden.
    setOffset(getScrollOffset());
}

void PageView::removeAllPages() {
    if (!_strip) return;
    _strip->removeAllChildren();
    _scrolling = false;
    unschedule(kScrollKey);
    setOffset(0);
    // Comes last because it may run the callback, which then finds an empty view at page 0. No
    // event goes out if page 0 was already current.
    changeIndex(0);
}

size_t PageView::getPageCount() const {
    return _strip ? _strip->getChildCount() : 0;
}

Node* PageView::getPage(size_t index) const {
    if (!_strip || index >= _strip->getChildCount()) return nullptr;
    return _strip->getChildren()[index];
}

void PageView::layoutPages() {
    const float w = getContentSize().width;
    const std::vector<Node*>& pages = _strip->getChildren();
    for (size_t i = 0; i < pages.size(); ++i) {
        Node* page = pages[i];
        // Whatever the page's anchor, its box starts at the page's slot.
        Vec2 anchor = page->getAnchorOffset();
        // In a view 400 wide, an anchor offset of 200 at scale 1 puts page 1 at x = 600, so its
        // left edge lands on 400.
        page->setPosition(static_cast<float>(i) * w + anchor.x * page->getScaleX(),
                          anchor.y * page->getScaleY());
    }
}

float PageView::getScrollOffset() const {
    return _strip ? _strip->getPositionX() : 0;
}

float PageView::getSwipeThreshold() const {
    return _threshold >= 0 ? _threshold : kDefaultThresholdShare * getContentSize().width;
}

void PageView::setOffset(float offset) {
    _strip->setPositionX(offset);
    // Pages wholly outside the view are hidden, so they cost nothing and are not found by
    // a scripted press.
    const float w = getContentSize().width;
    const std::vector<Node*>& pages = _strip->getChildren();
    for (size_t i = 0; i < pages.size(); ++i) {
        float left = static_cast<float>(i) * w + offset;
        // The half unit of slack keeps rounding from showing a page that merely touches the edge.
        // With width 400, offset -400 shows page 1 alone, while offset -200 shows pages 0 and 1.
        pages[i]->setVisible(left < w - 0.5f && left + w > 0.5f);
    }
}

// The index is stored first, so the handler already reads the new page. The handler may replace
// the callback or drop the view, hence the copy and the extra reference. That reference ends with
// this call, so callers make it their last step.
void PageView::changeIndex(long index) {
    if (index == _current) return;
    _current = index;
    if (_callback) {
        RefPtr<PageView> keep(this);
        Callback callback = _callback;
        callback(this, EventType::Turning);
    }
}

void PageView::setCurrentPage(long index) {
    if (index < 0 || index >= static_cast<long>(getPageCount())) return;
    _scrolling = false;
    unschedule(kScrollKey);
    setOffset(-static_cast<float>(index) * getContentSize().width);
    changeIndex(index);
}

// The index changes as the slide starts, not when it arrives, so the callback can run while the
// strip is still on its way.
void PageView::scrollToPage(long index) {
    if (index < 0 || index >= static_cast<long>(getPageCount())) return;
    startScroll(-static_cast<float>(index) * getContentSize().width);
    changeIndex(index);
}

// Begins from wherever the strip is now, so a new target given in the middle of a slide redirects
// it without a jump.
void PageView::startScroll(float target) {
    _scrollFrom = getScrollOffset();
    _scrollTo = target;
    _scrollElapsed = 0;
    // A strip that is practically there is set exactly on the target, and no step is scheduled.
    if (std::fabs(_scrollTo - _scrollFrom) < 0.01f) {
        setOffset(target);
        _scrolling = false;
        unschedule(kScrollKey);
        return;
    }
    _scrolling = true;
    schedule([this](float dt) { stepScroll(dt); }, kScrollKey);
}

void PageView::stepScroll(float dt) {
    _scrollElapsed += dt;
    double t = std::min(1.0, _scrollElapsed / kScrollSeconds);
    // The small tolerance lets a sum of frame times that rounds just below the full duration count
    // as finished; the strip then lands exactly on the target, not on an eased value.
    if (t + 1e-6 >= 1.0) {
        setOffset(_scrollTo);
        _scrolling = false;
        unschedule(kScrollKey);
        return;
    }
    // Ease out: fast at first, settling gently on the page.
    double u = 1.0 - t;
    // Halfway in time the strip has covered 1 - 0.5^3 = 0.875 of the way: sliding from 0 to -400,
    // it stands at -350 after 0.15 s.
    double eased = 1.0 - u * u * u;
    setOffset(_scrollFrom + static_cast<float>((_scrollTo - _scrollFrom) * eased));
}

bool PageView::containsWorldPoint(const Vec2& worldPoint) const {
    Vec2 p = toLocal(worldPoint);
    const Size& size = getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

// A view without pages, or one hidden by itself or by an ancestor, refuses the touch.
bool PageView::takesTouches() const {
    if (!isRunning() || getPageCount() == 0) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void PageView::onEnter() {
    Node::onEnter();
    auto* listener = TouchListener::create();
    listener->setBlockBelow(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        // One finger drags at a time: while _touchId holds an id, further fingers are refused.
        if (_touchId >= 0 || !takesTouches() || !containsWorldPoint(touch->getLocation()))
            return false;
        _touchId = touch->getId();
        // A finger on a sliding strip catches it where it is.
        _scrolling = false;
        unschedule(kScrollKey);
        _dragStartOffset = getScrollOffset();
        // Measured in the view's coordinates, not the strip's: the strip moves with the finger and
        // would cancel out the travel.
        _dragStartX = toLocal(touch->getLocation()).x;
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) {
        if (touch->getId() != _touchId || getPageCount() == 0) return;
        float dx = toLocal(touch->getLocation()).x - _dragStartX;
        float offset = _dragStartOffset + dx;
        float minOffset = -static_cast<float>(getPageCount() - 1) * getContentSize().width;
        if (offset > 0) offset *= kEdgeResistance;
        // With three pages 400 wide the lowest offset is -800, so a drag to -900 shows as -800 -
        // 100 * 0.3 = -830. At the other end, 100 shows as 30.
        if (offset < minOffset) offset = minOffset + (offset - minOffset) * kEdgeResistance;
        setOffset(offset);
    };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        if (touch->getId() != _touchId) return;
        _touchId = -1;
        // The whole travel since the finger went down decides, not where the strip is.
        float dx = toLocal(touch->getLocation()).x - _dragStartX;
        long target = _current;
        long last = static_cast<long>(getPageCount()) - 1;
        // With the default threshold at width 400, a travel of -61 turns to the next page and -60
        // springs back. One swipe turns at most one page, however long it is.
        if (dx < -getSwipeThreshold() && _current < last) target = _current + 1;
        if (dx > getSwipeThreshold() && _current > 0) target = _current - 1;
        // Runs even when the target is the current page: that is the spring back, and it also
        // resumes a slide the finger had caught.
        scrollToPage(target);
    };
    listener->onTouchCancelled = [this](Touch* touch, Event*) {
        if (touch->getId() != _touchId) return;
        _touchId = -1;
        scrollToPage(_current);
    };
    Director::getInstance()->getEventDispatcher()->addListener(listener, this);
}

void PageView::onExit() {
    // Leaving in the middle of a drag forgets the finger, since a kept id would make onTouchBegan
    // refuse every later touch. The strip goes back to the current page at once, without a slide.
    if (_touchId >= 0) {
        _touchId = -1;
        setOffset(-static_cast<float>(_current) * getContentSize().width);
    }
    Node::onExit();
}

void PageView::dumpExtraFields(JsonWriter& writer) const {
    writer.key("page");
    writer.value(static_cast<int>(_current));
}

void PageView::visit(Renderer& renderer, const AffineTransform& parentToView, uint8_t parentOpacity,
                     const ColorRGB& parentColor) {
    if (!isVisible() || renderer.skips(this)) return;
    AffineTransform toView = parentToView * localToParent();
    const Size& size = getContentSize();
    // All four corners are needed because the view may be rotated or flipped. The clip is the
    // upright box around them, so a rotated view can show some of its pages outside its own edges.
    Vec2 corners[4] = {toView.apply({0, 0}), toView.apply({size.width, 0}),
                       toView.apply({0, size.height}), toView.apply({size.width, size.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Rounded outwards so that no partly covered pixel is cut: an extent from 10.4 to 20.2 gives x
    // = 10 and width 21 - 10 = 11.
    SDL_Rect clip{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)), 0, 0};
    clip.w = static_cast<int>(std::ceil(maxX)) - clip.x;
    clip.h = static_cast<int>(std::ceil(maxY)) - clip.y;
    renderer.pushClipRect(clip);
    // The pages are drawn inside this call, so the clip has to be pushed before it and popped
    // after it. Node::visit gets the parent's transform, not toView.
    Node::visit(renderer, parentToView, parentOpacity, parentColor);
    renderer.popClipRect();
}

}  // namespace engine
