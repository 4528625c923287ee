// A menu item shown by pictures: a normal image, one while pressed, one while disabled
// (both optional; without them the normal image stays).
#pragma once

#include "engine/widgets/MenuItem.h"

namespace engine {

class SpriteMenuItem : public MenuItem {
  public:
    static SpriteMenuItem* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  const Callback& callback = nullptr);
    static SpriteMenuItem* create(Node* normal, Node* selected, const Callback& callback) {
        return create(normal, selected, nullptr, callback);
    }
    bool initFromImages(Node* normal, Node* selected, Node* disabled, const Callback& callback);

    // The item's size is the normal image's; every image is anchored at its lower-left
    // corner and keeps its own position (normally the item's origin).
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normal; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  protected:
    SpriteMenuItem() = default;

  private:
    void replaceImage(Node*& slot, Node* image, int z);
    void updateImages();

    // Children of the item, so the item's child list keeps them alive.
    Node* _normal = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabled = nullptr;
};

}  // namespace engine
