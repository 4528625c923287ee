// The player's stored choices, undo and hint points and the unfinished game of each game
// type, kept in the settings store; listeners hear of every change of the points.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "kit/ZonListenerList.h"

// Keys of the settings store.
constexpr const char* data_Difficulty = "sdjksfldsffmmf3743f";
constexpr const char* data_ChessColor = "dakhfdjaklhgfajkdejx";
constexpr const char* data_FristOrder = "dgkgkmqdola45mcza2d";
constexpr const char* data_IsGuided = "23u98ueddrioiueouio";
constexpr const char* data_UndoPoint = "djhakfeudjdhjfdahfjepint";
constexpr const char* data_HintPoint = "dkakdaehfjdkafdjkafhjdjt";
constexpr const char* data_LevelDataSingle = "ajadyhgerjhacjskkdsds";
constexpr const char* data_LevelDataDouble = "kdjaedlkdfajkldkemnm";
// Present (as 1) once the store has been set up on the first run.
constexpr const char* data_SaveFileMarker = "isHavaSaveFileXml_tessel";
// The colour that moved first in the stored single-player game (0 black, 1 white), kept
// beside its record and only while there is one: the record holds moves alone, and a game
// whose first move the lottery decided must not be drawn for again when it is continued.
constexpr const char* data_LevelDataSingleFirst = "tessel_levelDataSingleFirstColor";

class GameData : public engine::Ref {
  public:
    // Made and loaded on the first call.
    static GameData* getInstance();
    static void releaseInstance();

    // Tells every listener (type 1), first registered first.
    virtual void dataChanged();
    // Writes every stored field, then flushes the store.
    virtual void saveData();
    // Loads every stored field, or sets the store up on the first run.
    virtual void readData();

    // The setters only assign: call saveData to keep the change.
    virtual int getGameType() const { return _gameType; }
    virtual void setGameType(int type) { _gameType = type; }
    virtual int getDifficulty() const { return _difficulty; }
    virtual void setDifficulty(int difficulty) { _difficulty = difficulty; }
    virtual int getChessColor() const { return _chessColor; }
    virtual void setChessColor(int color) { _chessColor = color; }
    virtual int getFirstOrder() const { return _firstOrder; }
    virtual void setFirstOrder(int order) { _firstOrder = order; }
    virtual bool getIsGuided() const { return _isGuided; }
    virtual void setIsGuided(bool guided) { _isGuided = guided; }
    virtual int getUndoPoint() const { return _undoPoint; }
    virtual int getHintPoint() const { return _hintPoint; }

    // The unfinished game of game type 0 (single player) or 1 (two players); other types
    // are ignored. An empty record clears the slot.
    void setLevelData(const std::string& record, int gameType);
    // The same, with the colour that moved first in that game (0 black, 1 white; any other
    // value: not known). Only the single-player slot keeps it: two players always open
    // with black.
    void setLevelData(const std::string& record, int gameType, int firstColor);
    std::string getLevelData(int gameType) const;
    bool isExistUnfinishedGame(int gameType) const;
    // The first colour of the stored game of that type; -1 when there is no stored game or
    // it was stored without one (by an older version, or through the call without it).
    int getLevelDataFirstColor(int gameType) const;

    // One point less, never below zero; saves and tells the listeners even at zero.
    void spendUndoPoint();
    void spendHintPoint();
    // n points more (a negative n is ignored); saves and tells the listeners.
    void addUndoPoint(int n);
    void addHintPoint(int n);

    void addAListener(ZonDataChangeListener* listener);
    void removeAListener(ZonDataChangeListener* listener);

  protected:
    GameData() = default;
    ~GameData() override = default;

  private:
    static void spend(int& counter);

    int _gameType = 0;
    int _difficulty = 0;
    int _chessColor = 0;
    int _firstOrder = 0;
    bool _isGuided = false;
    int _undoPoint = 3;
    int _hintPoint = 3;
    std::string _levelDataSingle;
    int _levelDataSingleFirst = -1;
    std::string _levelDataDouble;
    ZonListenerList _listeners;
};
