// Time to build the strong AI's line tables, the once-per-process start-up cost. Each run of
// this program measures one fresh build: run it a few times and take the median.
#include <chrono>
#include <cstdio>

#include "rules/AIVazeru.h"

int main() {
    const auto t0 = std::chrono::steady_clock::now();
    AIVazeru::init();
    const auto t1 = std::chrono::steady_clock::now();
    std::printf("line tables built in %.2f ms\n",
                std::chrono::duration<double, std::milli>(t1 - t0).count());
    return 0;
}
