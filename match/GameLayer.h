// The game screen: the board with the top bar (back, clock, sound), the two player panels and
// the turn light, the restart, resign and undo buttons with the undo badge, and the waiting
// strip while the AI thinks. It runs the match's loop and stores the game when left.
#pragma once

#include <string>

#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/SpriteMenuItem.h"
#include "kit/ZonDataChangeListener.h"
#include "match/GameBoard.h"
#include "panels/BaseLayer.h"
#include "panels/WaitingPanel.h"

namespace engine {
class Ref;
class Menu;
class ToggleMenuItem;
}  // namespace engine

class GameLayer : public BaseLayer, public ZonDataChangeListener {
  public:
    // What the undo button asks a rewarded advertisement for.
    static constexpr int kUndoRewardTag = 18;
    static constexpr int kRewardUndoPoints = 3;

    static GameLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onViewResized(const engine::Size& visible) override;
    void onLayerKeyBack() override;
    void dataChangedHandle(int type) override;

    // Every 0.1 s while on the stage: the match's loop, then the screen follows the board.
    void gameLoop(float dt);
    void setGameTime(int seconds);
    void setCurPlayer(int index);
    void setFirstPlayerColor(int color);
    void setOpBtnEnable(bool enable);
    // The badge's tint and text: the undo points (green, or amber "AD" at none), grey while
    // the undo button is disabled.
    void refreshBadge();

    void onBack(engine::Ref* sender);
    void onSound(engine::Ref* sender);
    void onRestart(engine::Ref* sender);
    void onUndo(engine::Ref* sender);
    void onLose(engine::Ref* sender);

    engine::SpriteMenuItem* createTopBtn(const std::string& frame);
    // underBadge: the caption keeps clear of the undo badge on the top right corner.
    engine::SpriteMenuItem* createIconBtnWithLabel(
        const std::string& icon, const std::string& labelKey, const std::string& normal,
        const std::string& selected, const std::string& disabled, bool underBadge = false);
    void initBottomButtons(float y);

    // The desktop's keys on this screen: Ctrl+Z the undo button and Ctrl+N the restart
    // button (only when a tap on them would work), C the board coordinates, Ctrl+C the game
    // in notation to the clipboard, Ctrl+Q keeps the unfinished game before the program ends.
    bool onKeyPressedHandle(engine::KeyCode code, int modifiers);
    // The settings-store key of the coordinates switch.
    static constexpr const char* kCoordinatesKey = "desktop_boardCoordinates";

    // For tests and tools.
    GameBoard* getBoard() const { return _board; }
    engine::Label* getClock() const { return _clock; }
    engine::Sprite* getTurnLight() const { return _turnLight; }
    engine::Sprite* getBlackPanel() const { return _blackPanel; }
    engine::Sprite* getWhitePanel() const { return _whitePanel; }
    engine::SpriteMenuItem* getRestartButton() const { return _restartBtn; }
    engine::SpriteMenuItem* getLoseButton() const { return _loseBtn; }
    engine::SpriteMenuItem* getUndoButton() const { return _undoBtn; }
    engine::Sprite* getUndoBadge() const { return _undoBadge; }
    engine::Label* getBadgeLabel() const { return _badgeLabel; }
    WaitingPanel* getWaitingPanel() const { return _waitingPanel; }

    // Stores the game on the board as leaving the screen does (also when the program may
    // end without warning: a browser tab hidden or closed).
    void storeGame();

  protected:
    GameLayer();
    ~GameLayer() override = default;

  private:
    engine::Sprite* createPlayerPanel(int color);
    // Places every node for the visible size: the phone's layout when taller than wide,
    // the board beside a column of players and buttons otherwise.
    void layout(const engine::Size& visible);
    void placeWaitingPanel(float width, float height, const engine::Vec2& at);

    // Children of the layer (or of its children), which keep them alive.
    GameBoard* _board = nullptr;
    engine::Sprite* _background = nullptr;
    engine::Sprite* _topBar = nullptr;
    engine::Sprite* _clockIcon = nullptr;
    engine::Menu* _topMenu = nullptr;
    engine::Menu* _bottomMenu = nullptr;
    engine::SpriteMenuItem* _backBtn = nullptr;
    engine::ToggleMenuItem* _soundToggle = nullptr;
    // Where the panel of the side that moves first (0) and of the other side (1) stand; the
    // turn light stands over one of them.
    engine::Vec2 _slots[2];
    bool _banner = false;
    engine::Sprite* _blackPanel = nullptr;
    engine::Sprite* _whitePanel = nullptr;
    engine::Sprite* _turnLight = nullptr;
    engine::Label* _clock = nullptr;
    engine::SpriteMenuItem* _restartBtn = nullptr;
    engine::SpriteMenuItem* _loseBtn = nullptr;
    engine::SpriteMenuItem* _undoBtn = nullptr;
    engine::Sprite* _undoBadge = nullptr;
    engine::Label* _badgeLabel = nullptr;
    WaitingPanel* _waitingPanel = nullptr;
    int _shownTime = 0;
    int _shownPlayer = 0;
    int _shownFirstColor = 0;
    bool _buttonsEnabled = true;
};
