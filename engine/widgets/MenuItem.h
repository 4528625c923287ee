// The base of the things a menu holds: enabled and selected (pressed) state and the
// callback the menu runs when the item is tapped.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
  public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(const Callback& callback = nullptr);
    bool initFromCallback(const Callback& callback);

    void setCallback(const Callback& callback) { _callback = callback; }
    // The tap: runs the callback (the menu calls it when the finger is lifted on the item).
    virtual void activate();
    // The finger is on the item (pressed look) / left it or was lifted.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return _selected; }
    // A disabled item ignores taps and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // True when the world point falls on the item's content box.
    virtual bool containsWorldPoint(const Vec2& worldPoint);

    // A stop of the focus ring while enabled, shown and in a menu that takes taps; Enter
    // presses and lifts it as a finger would.
    bool isFocusable() const override;
    void onFocusActivate() override;

    void dumpExtraFields(JsonWriter& writer) const override;

  protected:
    // Only its children are drawn: the items, the pictures an item holds.
    bool drawsNothingOfItsOwn() const override { return true; }
    MenuItem() = default;

  private:
    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
};

}  // namespace engine
