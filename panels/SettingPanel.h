// The dialog before a single-player game: the computer's strength, the player's colour and
// who moves first, each a radio row stored the moment it is tapped; OK starts the game.
#pragma once

#include <string>

#include "engine/widgets/RadioButton.h"
#include "panels/BasePanel.h"

namespace engine {
class Ref;
}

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
};
