// The middle-game position the rules benchmarks play on, the same in every run.
#pragma once

#include "rules/AIVazeru.h"

// A quiet middle-game position: 22 stones around the centre of the 13 x 13 board.
void playMiddleGame(AIVazeru& ai);
