// The keyboard focus ring: Tab, Shift+Tab and the arrow keys move a visible ring over the
// focusable items (menu items, radio buttons, a board) of the front-most layer that takes
// touches, so a showing dialog first; Enter and Space activate the item as a tap would.
#pragma once

#include <set>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Node.h"

namespace engine {

class EventDispatcher;

// The ring drawn around the focused item: four bars, on top of the scene.
class FocusFrame : public Node {
  public:
    static FocusFrame* create();
    bool init() override;
    // Fits the frame around a world rectangle, or just inside it where a ring around it
    // would cover a neighbouring item (two buttons stacked a unit apart). Nothing changes,
    // and nothing is redrawn, while the rectangle stays the same.
    void fit(const Rect& worldBox, bool inside = false);

    static constexpr float kThickness = 6;
    static constexpr float kMargin = 4;

  protected:
    FocusFrame() = default;

  private:
    Node* _bars[8] = {};
    Rect _box;
    bool _inside = false;
    bool _fitted = false;
};

class FocusRing {
  public:
    static FocusRing& instance();

    // Puts the ring in front of the dispatcher's key listeners.
    void attach(EventDispatcher* dispatcher);
    // A key as the dispatcher sees it; true when the ring used it (its release is kept from
    // the listeners too).
    bool handleKey(KeyCode code, int modifiers, bool pressed);

    // The focused item while it is still a stop of the front layer; null otherwise.
    Node* getFocused() const;
    // Focus on a stop of the front layer (null hides the ring).
    void setFocused(Node* node);
    // Forgets the focus and takes the ring off the stage (scene changes, shutdown).
    void clear();

    // The front-most child of the running scene that takes touches or holds a stop.
    static Node* frontLayer();
    // The stops of a layer in reading order: top row first, left to right within a row.
    static std::vector<Node*> stops(Node* layer);
    // True when the node lies in the front layer (keys for it are not behind a dialog).
    static bool isInFrontLayer(const Node* node);

  private:
    FocusRing() = default;
    Node* moveInDirection(const std::vector<Node*>& stops, Node* from, KeyCode arrow) const;
    void showFrame();
    void follow(float dt);

    RefPtr<Node> _focused;
    RefPtr<FocusFrame> _frame;
    std::set<int> _heldKeys;
};

}  // namespace engine
