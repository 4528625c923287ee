// Runs another action faster or slower; the factor can be read and changed while it runs.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Speed : public Action {
  public:
    static Speed* create(Action* inner, float speed);

    void startOn(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    bool changesOnlyLook() const override;

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    Action* getInnerAction() const { return _inner; }

  protected:
    Speed(Action* inner, float speed);
    ~Speed() override;

  private:
    Action* _inner;
    float _speed;
};

}  // namespace engine
