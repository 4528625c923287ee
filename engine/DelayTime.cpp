// Delay: a timed action that changes nothing.
#include "DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    DelayTime* action = new DelayTime(duration);
    action->autorelease();
    return action;
}

}  // namespace engine
