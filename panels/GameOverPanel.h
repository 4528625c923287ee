// The result dialog at the end of a game: the result in large letters, a home button (back
// to the menu) and a restart button (a new game on the same screen).
#pragma once

#include <functional>
#include <string>

#include "engine/draw/Label.h"
#include "engine/widgets/SpriteMenuItem.h"
#include "panels/BasePanel.h"

namespace engine {
class Ref;
}

class GameOverPanel : public BasePanel {
  public:
    static GameOverPanel* create();
    // Builds the dialog.
    bool init() override;
    // Asks the platform side for an interstitial advertisement as the dialog appears (it
    // may have been made well before).
    void showPanel() override;
    // Makes ahead what its first frames on the screen would make (its text's pictures at
    // the size they show at, their copies on the window's renderer), once its text is set.
    void prepareShow();

    // key names the result text in the string table.
    void setGameOverStr(std::string key);
    void setRestartCallback(const std::function<void()>& callback) { _restartCallback = callback; }

    void onBackHome(engine::Ref* sender);
    void onRestart(engine::Ref* sender);
    // The same as the restart button.
    void onKeyBackHandle() override;

    engine::Label* getResultLabel() const { return _resultLabel; }
    engine::SpriteMenuItem* getHomeButton() const { return _homeButton; }
    engine::SpriteMenuItem* getRestartButton() const { return _restartButton; }

  protected:
    GameOverPanel();
    ~GameOverPanel() override;

  private:
    std::function<void()> _restartCallback;
    engine::Label* _resultLabel = nullptr;  // children of the body
    float _resultScale = 1;  // the label factory's scale, before a long text is fitted
    engine::SpriteMenuItem* _homeButton = nullptr;
    engine::SpriteMenuItem* _restartButton = nullptr;
};
