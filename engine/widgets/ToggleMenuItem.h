// A menu item that cycles through other items (sound on / sound off). A tap moves to the
// next item first, so the callback already sees the new selected index.
#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

class ToggleMenuItem : public MenuItem {
  public:
    static ToggleMenuItem* fromList(const Callback& callback, const std::vector<MenuItem*>& items);
    static ToggleMenuItem* create(MenuItem* first, MenuItem* second,
                                  const Callback& callback = nullptr) {
        return fromList(callback, {first, second});
    }
    bool initFromList(const Callback& callback, const std::vector<MenuItem*>& items);

    void addSubItem(MenuItem* item);
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return _items; }
    // Shows another item; by code, so no callback runs. Out-of-range indexes are ignored.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return _index; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    void dumpExtraFields(JsonWriter& writer) const override;

  protected:
    ToggleMenuItem() = default;

  private:
    void showCurrent();

    std::vector<RefPtr<MenuItem>> _items;
    unsigned _index = 0;
};

}  // namespace engine
