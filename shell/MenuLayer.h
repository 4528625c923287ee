// The main menu: background, title, the two game-mode buttons and a bottom row (sound, help
// and, as the platform side allows, rate, about and more games). It decides what starting a
// game means: continue a saved game, or start fresh (through the settings for one player).
#pragma once

#include <string>

#include "engine/widgets/MenuItem.h"
#include "panels/BaseLayer.h"

namespace engine {
class Menu;
class Ref;
class Sprite;
}  // namespace engine

class MenuLayer : public BaseLayer {
  public:
    static MenuLayer* create();
    bool init() override;
    void onViewResized(const engine::Size& visible) override;

    void onStart(engine::Ref* sender);
    void onDoublePlayer(engine::Ref* sender);
    // A bottom-row button: the icon with its caption (textKey) under it, on a green disc.
    engine::MenuItem* createBottomBtn(std::string icon, std::string textKey);
    void onSound(engine::Ref* sender);
    void onHelp(engine::Ref* sender);
    void onRate(engine::Ref* sender);
    void onAbout(engine::Ref* sender);
    void onMore(engine::Ref* sender);
    // The platform's exit view.
    void onLayerKeyBack() override;

  protected:
    MenuLayer();
    ~MenuLayer() override = default;

  private:
    // The continue-or-renew dialog for a saved game of gameType; renew discards it first.
    void askContinue(int gameType);
    // Places every node for the visible size: the phone's column when taller than wide,
    // the title beside the buttons otherwise.
    void layout(const engine::Size& visible);

    engine::Sprite* _background = nullptr;
    engine::Sprite* _top = nullptr;
    engine::Sprite* _title = nullptr;
    engine::Menu* _modes = nullptr;
    engine::Menu* _bottom = nullptr;
};
