// The AI levels: the level a requested one plays as, its search depth and time, and its AI.
#include "rules/AILevel.h"

#include <new>

#include "rules/AISimple.h"
#include "rules/AIVazeru.h"

int AILevel::played(int requested) {
    if (requested < 0) return 0;
    if (requested > 2) return 2;
    return requested;
}

void AILevel::searchArgs(int level, int& depth, int& time) {
    switch (played(level)) {
        case 1:
            depth = 3, time = 4;
            break;
        case 2:
            depth = 5, time = 8;
            break;
        default:
            depth = 0, time = 0;
            break;
    }
}

std::unique_ptr<OXPlayer> AILevel::create(int level) {
    if (played(level) == 0) return std::unique_ptr<OXPlayer>(new (std::nothrow) AISimple());
    return std::unique_ptr<OXPlayer>(new (std::nothrow) AIVazeru());
}
