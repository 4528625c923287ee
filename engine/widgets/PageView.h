// A horizontal paged view: pages of the view's size side by side, one showing at a time.
// A swipe farther than the threshold turns to the next or previous page, a shorter one
// springs back; scrollToPage slides there in a short animation. The page-changed event
// goes out whenever the current page index changes.
#pragma once

#include <functional>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class PageView : public Node {
  public:
    enum class Direction { Horizontal };
    enum class EventType { Turning };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    static PageView* create();
    bool init() override;

    // The content size is the page size.
    void setContentSize(const Size& size) override;
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    // Pages line up left to right in the order they are added; the view retains them.
    void addPage(Node* page);
    void removeAllPages();
    size_t getPageCount() const;
    Node* getPage(size_t index) const;

    // Jumps there at once.
    void setCurrentPage(long index);
    // Slides there; an index outside the pages is ignored.
    void scrollToPage(long index);
    long getCurrentPage() const { return _current; }
    bool isScrolling() const { return _scrolling; }

    void setCallback(const Callback& callback) { _callback = callback; }
    // How far (design units) a finger must travel to turn the page; negative means the
    // default, a fraction of the page width.
    void setSwipeThreshold(float distance) { _threshold = distance; }
    float getSwipeThreshold() const;

    // The horizontal position of the page strip: 0 shows page 0, -width page 1, ...
    float getScrollOffset() const;

    void onEnter() override;
    void onExit() override;
    // The current page index, for scripts.
    void dumpExtraFields(JsonWriter& writer) const override;
    // Pages are drawn only inside the view's box.
    void visit(Renderer& renderer, const AffineTransform& parentToView, uint8_t parentOpacity,
               const ColorRGB& parentColor) override;

  protected:
    PageView() = default;

  private:
    void setOffset(float offset);
    void layoutPages();
    void startScroll(float target);
    void stepScroll(float dt);
    void changeIndex(long index);
    bool containsWorldPoint(const Vec2& worldPoint) const;
    bool takesTouches() const;

    Direction _direction = Direction::Horizontal;
    Node* _strip = nullptr;  // child holding the pages
    long _current = 0;
    Callback _callback;
    float _threshold = -1;

    bool _scrolling = false;
    double _scrollElapsed = 0;
    float _scrollFrom = 0;
    float _scrollTo = 0;

    int _touchId = -1;
    float _dragStartOffset = 0;
    float _dragStartX = 0;
};

}  // namespace engine
