// Shared random engine: seeded from the clock unless a run fixes the seed.
#include "engine/core/RandomEngine.h"

#include <ctime>

namespace engine {

std::mt19937& randomEngine() {
    static std::mt19937 engine(static_cast<uint32_t>(std::time(nullptr)));
    return engine;
}

void seedRandomEngine(uint32_t seed) {
    randomEngine().seed(seed);
}

}  // namespace engine
