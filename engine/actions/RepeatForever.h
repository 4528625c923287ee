// Restarts a timed action every time it ends, until stopped.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class RepeatForever : public Action {
  public:
    static RepeatForever* create(ActionInterval* inner);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return _inner; }

  protected:
    explicit RepeatForever(ActionInterval* inner);
    ~RepeatForever() override;

  private:
    ActionInterval* _inner;
};

}  // namespace engine
