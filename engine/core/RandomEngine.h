// The one shared 32-bit Mersenne twister of the engine and the game (main thread).
#pragma once

#include <cstdint>
#include <random>

namespace engine {

std::mt19937& randomEngine();
void seedRandomEngine(uint32_t seed);

}  // namespace engine
