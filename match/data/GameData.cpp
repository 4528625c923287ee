// Loading and saving the game data, the saved-game slots, the point counters.
#include "match/data/GameData.h"

#include <limits>
#include <new>

#include "engine/io/Log.h"
#include "kit/ZonSettings.h"

namespace {
GameData* s_instance = nullptr;
constexpr int kListenerType = 1;
}  // namespace

GameData* GameData::getInstance() {
    if (!s_instance) {
        s_instance = new (std::nothrow) GameData();
        if (s_instance) s_instance->readData();
    }
    return s_instance;
}

void GameData::releaseInstance() {
    if (!s_instance) return;
    GameData* old = s_instance;
    s_instance = nullptr;
    old->release();
}

void GameData::dataChanged() {
    _listeners.notify(kListenerType);
}

void GameData::saveData() {
    engine::Settings& store = ZonSettings::store();
    store.setInteger(data_Difficulty, _difficulty);
    store.setInteger(data_ChessColor, _chessColor);
    store.setInteger(data_FristOrder, _firstOrder);
    store.setInteger(data_IsGuided, _isGuided ? 1 : 0);
    store.setString(data_LevelDataSingle, _levelDataSingle);
    if (_levelDataSingleFirst == 0 || _levelDataSingleFirst == 1) {
        store.setInteger(data_LevelDataSingleFirst, _levelDataSingleFirst);
    } else {
        store.remove(data_LevelDataSingleFirst);
    }
    store.setString(data_LevelDataDouble, _levelDataDouble);
    store.setInteger(data_UndoPoint, _undoPoint);
    store.setInteger(data_HintPoint, _hintPoint);
    store.flush();
}

void GameData::readData() {
    engine::Settings& store = ZonSettings::store();
    // The marker says the store was set up; only a store holding none of our keys is new.
    // A marker of the wrong type or size (or lost) is one bad key like any other: logged and
    // written again, while every other key, the saved games above all, is read as it is.
    const bool marked = store.getInteger(data_SaveFileMarker, 0) != 0;
    const char* const keys[] = {data_Difficulty, data_ChessColor,      data_FristOrder,
                                data_IsGuided,   data_LevelDataSingle, data_LevelDataDouble,
                                data_UndoPoint,  data_HintPoint};
    bool holdsData = false;
    for (const char* key : keys) holdsData = holdsData || store.has(key);
    if (!marked && (holdsData || store.has(data_SaveFileMarker)))
        engine::log("game data: the store's marker %s is %s; the stored values are kept",
                    data_SaveFileMarker, store.has(data_SaveFileMarker) ? "bad" : "missing");
    // Values of the wrong type read as their defaults; values out of range are kept as they
    // are and each screen shows them as its first option.
    _difficulty = store.getInteger(data_Difficulty, 0);
    _chessColor = store.getInteger(data_ChessColor, 0);
    _firstOrder = store.getInteger(data_FristOrder, 0);
    _isGuided = store.getBool(data_IsGuided, false);
    _levelDataSingle = store.getString(data_LevelDataSingle, "");
    _levelDataSingleFirst = store.getInteger(data_LevelDataSingleFirst, -1);
    // Anything but a colour, or a colour without its record, is not known.
    if (_levelDataSingle.empty() || (_levelDataSingleFirst != 0 && _levelDataSingleFirst != 1))
        _levelDataSingleFirst = -1;
    _levelDataDouble = store.getString(data_LevelDataDouble, "");
    _undoPoint = store.getInteger(data_UndoPoint, 3);
    _hintPoint = store.getInteger(data_HintPoint, 3);
    if (marked) return;
    store.setInteger(data_SaveFileMarker, 1);
    store.flush();
    // On a first run these are the initial values; otherwise what was read, now whole.
    saveData();
}

void GameData::setLevelData(const std::string& record, int gameType) {
    setLevelData(record, gameType, -1);
}

void GameData::setLevelData(const std::string& record, int gameType, int firstColor) {
    if (gameType == 0) {
        _levelDataSingle = record;
        // Written with the record and cleared with it.
        _levelDataSingleFirst =
            !record.empty() && (firstColor == 0 || firstColor == 1) ? firstColor : -1;
    } else if (gameType == 1) {
        _levelDataDouble = record;
    } else {
        return;
    }
    saveData();
}

std::string GameData::getLevelData(int gameType) const {
    if (gameType == 0) return _levelDataSingle;
    if (gameType == 1) return _levelDataDouble;
    return std::string();
}

bool GameData::isExistUnfinishedGame(int gameType) const {
    return !getLevelData(gameType).empty();
}

int GameData::getLevelDataFirstColor(int gameType) const {
    return gameType == 0 ? _levelDataSingleFirst : -1;
}

void GameData::spend(int& counter) {
    // A stored negative count comes back up to zero.
    counter = counter > 0 ? counter - 1 : 0;
}

void GameData::spendUndoPoint() {
    spend(_undoPoint);
    saveData();
    dataChanged();
}

void GameData::spendHintPoint() {
    spend(_hintPoint);
    saveData();
    dataChanged();
}

namespace {
// Adds without wrapping past the largest count (a hand-edited store could hold anything).
int added(int counter, int n) {
    if (counter > std::numeric_limits<int>::max() - n) return std::numeric_limits<int>::max();
    return counter + n;
}
}  // namespace

void GameData::addUndoPoint(int n) {
    if (n < 0) return;
    _undoPoint = added(_undoPoint, n);
    saveData();
    dataChanged();
}

void GameData::addHintPoint(int n) {
    if (n < 0) return;
    _hintPoint = added(_hintPoint, n);
    saveData();
    dataChanged();
}

void GameData::addAListener(ZonDataChangeListener* listener) {
    _listeners.add(listener, kListenerType);
}

void GameData::removeAListener(ZonDataChangeListener* listener) {
    _listeners.remove(listener);
}
