// Sprite menu item: exactly one of its images shows, by state.
#include "MenuItemSprite.h"

namespace engine {

namespace {
// Below any child the caller adds (labels on buttons go on top of every image).
constexpr int kImageZ = -100;
}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const Callback& callback) {
    auto* item = new MenuItemSprite();
    if (item->initWithImages(normal, selected, disabled, callback)) {
        item->autorelease();
        return item;
    }
    item->release();
    return nullptr;
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled,
                                    const Callback& callback) {
    // Only the normal image is required; the other two may be null.
    if (!normal || !initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Swaps the node held in slot, which is passed by reference so that the three setters share this
// code. A null image just empties the slot, and passing the same image again changes nothing.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int z) {
    if (image == slot) return;
    if (slot) removeChild(slot, true);
    // Cleared at once, since removeChild() may have freed the old node and updateImages() reads
    // every slot.
    slot = nullptr;
    if (image) {
        if (image->getParent()) image->removeFromParent();
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(0, 0);
        addChild(image, z);
        slot = image;
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normal, image, kImageZ);
    // The normal image alone sets the item's size; a larger selected image does not widen it.
    if (_normal) setContentSize(_normal->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image, kImageZ + 1);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(_disabled, image, kImageZ + 2);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

// Disabled comes before selected, and a state without its own image falls back to the normal one:
// an item disabled while pressed, with no disabled image, shows normal and not selected.
void MenuItemSprite::updateImages() {
    Node* shown = _normal;
    if (!isEnabled()) {
        if (_disabled) shown = _disabled;
    } else if (isSelected() && _selectedImage) {
        shown = _selectedImage;
    }
    for (Node* image : {_normal, _selectedImage, _disabled})
        if (image) image->setVisible(image == shown);
}

}  // namespace engine
