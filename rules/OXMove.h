// One candidate move of the strong AI's search: an internal cell and its ordering priority.
#pragma once

#include <cstdint>

struct OXMove {
    int16_t x;  // internal coordinates (board cell + 4)
    int16_t y;
    int value;  // ordering priority, higher first
};
