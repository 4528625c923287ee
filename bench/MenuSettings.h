// The stored settings as the menu leaves them before a game, for the board tests and the
// game-screen benchmarks.
#pragma once

#include <string>

#include "match/data/GameData.h"

// Game type, level, the person's colour, who moves first, and the stored record of that type.
inline void applyMenuSettings(int type, int level, int color, int order,
                              const std::string& record = "") {
    GameData* data = GameData::getInstance();
    data->setGameType(type);
    data->setDifficulty(level);
    data->setChessColor(color);
    data->setFirstOrder(order);
    data->setLevelData(record, type);
}
