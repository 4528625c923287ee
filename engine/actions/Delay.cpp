// Delay: a timed action that changes nothing.
#include "engine/actions/Delay.h"

namespace engine {

Delay* Delay::create(float duration) {
    Delay* action = new Delay(duration);
    action->autorelease();
    return action;
}

}  // namespace engine
