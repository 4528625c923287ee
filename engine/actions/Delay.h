// An action that only waits.
#pragma once

#include "engine/actions/TimedAction.h"

namespace engine {

class Delay : public TimedAction {
  public:
    static Delay* create(float duration);

  protected:
    explicit Delay(float duration) : TimedAction(duration) {}
};

}  // namespace engine
