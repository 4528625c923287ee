// Restarts a timed action every time it ends, until stopped.
#pragma once

#include "engine/actions/TimedAction.h"

namespace engine {

class RepeatForever : public Action {
  public:
    static RepeatForever* create(TimedAction* inner);

    void startOn(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    bool changesOnlyLook() const override;
    TimedAction* getInnerAction() const { return _inner; }

  protected:
    explicit RepeatForever(TimedAction* inner);
    ~RepeatForever() override;

  private:
    TimedAction* _inner;
};

}  // namespace engine
