// The match: the board picture with its stones, the game record, the two sides and the turn
// cycle, the end of a game (winning line, result panel), undo, resignation and restart, the
// saved-game record, and the finger's way of placing a stone. The desktop's additions are
// classes of their own: the keyboard cursor (BoardCursor) and the coordinates
// (BoardCoordinates) are nodes on the board's picture, and a game that ends goes to the
// history (GameHistory) by one call.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "match/Chess.h"
#include "match/FloatChess.h"
#include "rules/OXGame.h"
#include "rules/Player.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class BoardCoordinates;
class BoardCursor;
class GameOverPanel;

enum class GameState { Wait = 0, Prepare = 1, Playing = 2, FiveInARow = 3, GameOver = 4 };

class GameBoard : public engine::Node {
  public:
    static GameBoard* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual GameState getGameState() const { return _gameState; }
    virtual int getCurrentPlayerIndex() const { return _currentPlayerIndex; }
    virtual float getGameTime() const { return _gameTime; }

    // The match's tick, every 0.1 s from the game screen.
    void boardLoop(float dt);
    void initGame();
    // firstColor: the colour that moves first (0 black, 1 white).
    void initSingleGame(int firstColor);
    void initDoubleGame();
    void initBoardData();
    void setGameState(GameState state);
    // Places a stone of the side to move; false (nothing changed) off the board or on a taken
    // cell. Checks neither the turn nor the state: its callers do.
    bool addAChessOnBoard(int x, int y);
    void playerPlayEndHandle();
    void nextPlayer();
    bool isAITurn() const;
    int getFirstPlayerChessColor() const;
    bool isCanUndo() const;
    // True when two moves were taken back; false (nothing changed) with fewer than two
    // moves or while the AI is to move.
    bool undoGame();
    // Also while a search runs (the result panel's restart, a tap just after a stone): the
    // search is dropped, see resetGameBoard.
    void restartGame();
    // Clears the board for the next game. A side whose search still runs is replaced by a
    // new one of the same level and colour, so nothing starts the old AI under its search.
    void resetGameBoard();
    // The side to move gives up; refused while the AI is to move.
    void loseGame();
    void showGameOver();
    void showFiveInARow();

    // The saved-game record of the game on the board (empty outside play or below two
    // moves), and the rebuild of a position from one.
    void loadUnfishedGame();
    std::string getLevelData();
    void setLevelData(const std::string& record);

    // Board geometry, in the board picture's coordinates.
    engine::Vec2 getPosOnGameBoard(int x, int y) const;
    // The pitch of the grid, in single precision as every stone is placed with it.
    float getPitch() const;
    std::pair<float, float> getGridXY(const engine::Vec2& point) const;
    bool isTouchOnBoard(const engine::Touch* touch) const;
    void adjustFloatChess(const engine::Touch* touch);
    bool onTouchBeganHandle(engine::Touch* touch, engine::Event* event);
    void onTouchMovedHandle(engine::Touch* touch, engine::Event* event);
    void onTouchEndedHandle(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledHandle(engine::Touch* touch, engine::Event* event);

    // For the game screen, tests and tools.
    int getResult() const { return _result; }
    float getStateTime() const { return _stateTime; }
    const OXGame& getGame() const { return _game; }
    Player* getPlayer(int index) const;
    // Puts another side in place of side index (tests give it an AI of their own); its
    // colour and whether the AI plays it are set again when a game starts.
    void setPlayer(int index, Player* player);
    engine::Sprite* getGridSprite() const { return _gridSprite; }
    FloatChess* getFloatChess() const { return _floatChess; }
    Chess* getLastChess() const { return _lastChess; }
    Chess* getChessAt(int x, int y) const;
    size_t getChessCount() const { return _chesses.size(); }
    // The result panel made during a five's show, until the result shows it.
    GameOverPanel* getPreparedResultPanel() const { return _resultPanel.get(); }
    // True while one side's search runs on its worker thread.
    bool isSearchRunning() const;

    // A stone for the person to move, by finger or key: refused (silently) outside play or
    // on the AI's turn, refused with the wrong-move sound on a taken cell.
    void placeByPlayer(int x, int y);

    // The board is a stop of the focus ring and takes its first arrow or Enter, which go to
    // its cursor.
    bool isFocusable() const override;
    bool takesFirstFocus() const override { return true; }
    bool onFocusKey(engine::KeyCode code, int modifiers) override;
    // The board picture's box (the node's own box starts at its centre).
    engine::Rect getFocusBox() const override;
    BoardCursor* getCursor() const { return _cursor; }
    BoardCoordinates* getCoordinates() const { return _coordinates; }

    void dumpExtraFields(engine::JsonWriter& writer) const override;

  protected:
    GameBoard() = default;
    ~GameBoard() override;

  private:
    static int keyOf(int x, int y) { return x + 13 * y; }
    Player* currentPlayer() const { return getPlayer(_currentPlayerIndex); }
    bool isOnGridSprite(const engine::Vec2& point) const;
    // Removes every stone from the picture and the map.
    void clearChesses();
    // Record and both players started afresh, side 0 to move.
    void startRecordAndPlayers();
    // The end of a single or double game's set-up, shared by both.
    void beginGame();
    void discardLevelData(const std::string& why);
    // The result panel of the game that just ended, with its text.
    GameOverPanel* makeResultPanel() const;
    // One more piece of the result's work, on a tick of the five's show.
    void prepareGameOver();
    // The five's banner with its text, not yet on the screen.
    engine::Sprite* makeBanner() const;
    void dropRunningSearches();
    void playEffect(const char* name);

    GameState _gameState = GameState::Wait;
    int _currentPlayerIndex = 0;
    float _gameTime = 0;
    engine::Sprite* _gridSprite = nullptr;  // a child; stones and the floating stone are its
    std::unordered_map<int, engine::RefPtr<Chess>> _chesses;
    std::vector<engine::RefPtr<Player>> _players;
    Chess* _lastChess = nullptr;  // a node of the map, or none
    OXGame _game;
    FloatChess* _floatChess = nullptr;  // a child of the grid sprite
    float _stateTime = 0;
    int _result = 0;
    BoardCursor* _cursor = nullptr;            // a child of the grid sprite
    BoardCoordinates* _coordinates = nullptr;  // a child of the grid sprite
    // Made ahead (see prepareGameOver and makeBanner); not on the screen until used.
    engine::RefPtr<GameOverPanel> _resultPanel;
    engine::RefPtr<engine::Sprite> _banner;
    int _gameOverSteps = 0;
};
