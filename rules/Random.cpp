// A splitmix64 sequence over one atomic counter: every draw is a single fetch_add, so any
// number of threads can share it without a lock and without a data race.
#include "rules/Random.h"

#include <atomic>
#include <ctime>

namespace {

constexpr uint64_t kGamma = 0x9E3779B97F4A7C15ull;

std::atomic<uint64_t> g_state{0x853C49E6748FEA9Bull};
std::atomic<bool> g_fixed{false};
std::atomic<uint64_t> g_fixedSeed{0};
std::atomic<uint64_t> g_reseeds{0};

uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void _randomize() {
    uint64_t seed;
    if (g_fixed.load()) {
        seed = g_fixedSeed.load() + g_reseeds.fetch_add(1);
    } else {
        seed = static_cast<uint64_t>(std::time(nullptr));
    }
    g_state.store(mix(seed));
}

int _random(unsigned n) {
    uint64_t z = mix(g_state.fetch_add(kGamma) + kGamma);
    int v = static_cast<int>(z >> 33);  // 31 bits: a non-negative int
    return n == 0 ? v : static_cast<int>(static_cast<unsigned>(v) % n);
}

void _setRandomSeed(uint64_t seed) {
    g_fixedSeed.store(seed);
    g_reseeds.store(0);
    g_fixed.store(true);
    g_state.store(mix(seed));
}
