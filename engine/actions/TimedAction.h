// An action that lasts a given time; subclasses map the elapsed fraction to the node.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class TimedAction : public Action {
  public:
    void startOn(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return _elapsed; }

  protected:
    explicit TimedAction(float duration);

    double _elapsed = 0;
};

}  // namespace engine
