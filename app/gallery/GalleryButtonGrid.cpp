// The gallery's two-column button grid.
#include "app/gallery/GalleryButtonGrid.h"

#include "engine/widgets/Menu.h"
#include "kit/ZonButtonUtils.h"

using namespace engine;

// Builds a menu of labelled flash buttons, placing them in pairs from left to right and top to
// bottom.
Menu* GalleryButtonGrid::create(const std::vector<GalleryButton>& buttons, float w, float h) {
    const ColorRGBA white(255, 255, 255, 255);
    const ColorRGBA darkGreen(20, 80, 30, 255);
    Menu* menu = Menu::create();
    if (!menu) return nullptr;
    menu->setPosition(0, 0);
    for (size_t i = 0; i < buttons.size(); ++i) {
        SpriteMenuItem* button = ZonButtonUtils::createFlashBtnWithLabel(
            "green_btn_bg.png", "green_btn_glow.png", buttons[i].caption, 36, white, 2, darkGreen,
            Vec2(0.5f, 0.5f));
        if (!button) return nullptr;
        // The callback keeps its own copy of the function, so the buttons vector need not outlive
        // this call.
        std::function<void()> open = buttons[i].open;
        button->setCallback([open](Ref*) { open(); });
        button->setName(buttons[i].name);
        // Integer division gives the row: button 3 goes to 0.7 w and 0.71 h.
        button->setPosition((i % 2 == 0 ? 0.3f : 0.7f) * w, (0.82f - 0.11f * (i / 2)) * h);
        menu->addItem(button);
    }
    return menu;
}
