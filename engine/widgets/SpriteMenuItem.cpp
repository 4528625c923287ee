// Sprite menu item: exactly one of its images shows, by state.
#include "engine/widgets/SpriteMenuItem.h"

namespace engine {

namespace {
// Images sit at z 0: a label the caller adds later is drawn over them by arrival, and a
// backdrop added at a negative z (a glow behind a button) is drawn under them.
constexpr int kImageZ = 0;
}  // namespace

SpriteMenuItem* SpriteMenuItem::create(Node* normal, Node* selected, Node* disabled,
                                       const Callback& callback) {
    auto* item = new SpriteMenuItem();
    if (item->initFromImages(normal, selected, disabled, callback)) {
        item->autorelease();
        return item;
    }
    item->release();
    return nullptr;
}

bool SpriteMenuItem::initFromImages(Node* normal, Node* selected, Node* disabled,
                                    const Callback& callback) {
    if (!normal || !initFromCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void SpriteMenuItem::replaceImage(Node*& slot, Node* image, int z) {
    if (image == slot) return;
    if (slot) removeChild(slot, true);
    slot = nullptr;
    if (image) {
        if (image->getParent()) image->removeFromParent();
        // Anchored at the lower-left corner; the position stays the caller's (a pressed
        // image shrunk to 90 % is moved in by 5 % to stay centred).
        image->setAnchorPoint(Vec2(0, 0));
        addChild(image, z);
        slot = image;
    }
    updateImages();
}

void SpriteMenuItem::setNormalImage(Node* image) {
    replaceImage(_normal, image, kImageZ);
    if (_normal) setContentSize(_normal->getContentSize());
}

void SpriteMenuItem::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image, kImageZ);
}

void SpriteMenuItem::setDisabledImage(Node* image) {
    replaceImage(_disabled, image, kImageZ);
}

void SpriteMenuItem::selected() {
    MenuItem::selected();
    updateImages();
}

void SpriteMenuItem::unselected() {
    MenuItem::unselected();
    updateImages();
}

void SpriteMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

void SpriteMenuItem::updateImages() {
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
