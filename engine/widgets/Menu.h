// A holder of menu items that owns their touch handling: an item is tapped only when the
// finger goes down on it and is lifted on it again; disabled items ignore taps. Items can
// be lined up in a row or a column around the menu's origin.
#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

class Menu : public Node {
  public:
    static Menu* create();
    static Menu* fromList(const std::vector<MenuItem*>& items);
    template <class... Items>
    static Menu* create(MenuItem* first, Items*... rest) {
        return fromList(std::vector<MenuItem*>{first, rest...});
    }
    bool initFromList(const std::vector<MenuItem*>& items);

    // Items are the menu's children; any other node may be added too and is just drawn.
    void addItem(MenuItem* item) { addChild(item); }

    // Centred on the menu's origin, first item on the left / on top, padding between.
    void arrangeInRow();
    void arrangeInRow(float padding);
    void arrangeInColumn();
    void arrangeInColumn(float padding);

    // A disabled menu lets every touch through.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // The item the finger went down on, while it is down.
    MenuItem* getTrackedItem() const { return _tracked.get(); }

    void onEnter() override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

  protected:
    // Only its children are drawn: the items.
    bool drawsNothingOfItsOwn() const override { return true; }
    Menu() = default;

  private:
    MenuItem* itemAt(const Vec2& worldPoint);
    bool takesTouches() const;

    RefPtr<MenuItem> _tracked;
    int _trackedTouch = -1;
    bool _enabled = true;
};

}  // namespace engine
