// An action that only waits.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Delay : public ActionInterval {
  public:
    static Delay* create(float duration);

  protected:
    explicit Delay(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
