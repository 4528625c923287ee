// The dialog before a single-player game: the computer's strength, the player's colour and
// who moves first, each a radio row stored the moment it is tapped; OK starts the game.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/RadioButton.h"
#include "panels/BasePanel.h"

namespace engine {
class Label;
class MenuItem;
class Ref;
class Sprite;
}  // namespace engine

class SettingPanel : public BasePanel {
  public:
    static SettingPanel* create();
    bool init() override;

    // One option: the radio circle with its caption to the right, scaled to 0.85.
    engine::RadioButton* createSettingRB(std::string textKey);

    void onDifficultyRadio(engine::RadioButton* button, engine::RadioButton::EventType type);
    void onColorRadio(engine::RadioButton* button, engine::RadioButton::EventType type);
    void onFirstOrderRadio(engine::RadioButton* button, engine::RadioButton::EventType type);
    void onClose(engine::Ref* sender);
    void onSure(engine::Ref* sender);
    // The same as the close button.
    void onKeyBackHandle() override;

  protected:
    SettingPanel();
    ~SettingPanel() override;
    // The phone's layout while taller than wide; wider than tall the rows go two columns
    // wide (difficulty over first move, colour over the OK button), each row on one line.
    bool layoutBody(bool wide) override;

  private:
    // The nodes the layout places; the body and the menu own them.
    struct RowNodes {
        engine::Node* box = nullptr;
        engine::Label* title = nullptr;
        std::vector<engine::RadioButton*> options;
    };
    engine::Sprite* _body = nullptr;
    engine::Size _picture;
    engine::Label* _title = nullptr;
    engine::MenuItem* _close = nullptr;
    engine::MenuItem* _sure = nullptr;
    RowNodes _rows[3];
};
