// An action that happens at once, on its first step.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class InstantAction : public Action {
  public:
    void startOn(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

  protected:
    InstantAction() = default;

    bool _done = false;
};

}  // namespace engine
