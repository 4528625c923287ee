// The one pseudo-random generator the rules share, process-wide. It is lock-free, so AI
// searches on worker threads and the main thread may draw from it at the same time.
#pragma once

#include <cstdint>

// Seeds the generator from the clock (seconds). After _setRandomSeed it reseeds from the
// fixed seed instead (plus a call counter), so scripted and benchmark runs repeat exactly.
void _randomize();
// The generator's next number (a non-negative int) modulo n, or the number itself when n is 0.
int _random(unsigned n);
// Fixes the seed for reproducible runs (the --seed option of the programs).
void _setRandomSeed(uint64_t seed);
