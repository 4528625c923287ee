// Fixed positions the benchmarks play on, the same in every run.
#pragma once

#include "AIVazeru.h"

// A middle-game position: 40 stones spread around the centre of the 13 x 13 board.
void playMiddleGame(AIVazeru& ai);
