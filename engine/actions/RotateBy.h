// Turns a node by a given angle (degrees, clockwise) from where it stands.
#pragma once

#include "engine/actions/TimedAction.h"

namespace engine {

class RotateBy : public TimedAction {
  public:
    static RotateBy* create(float duration, float deltaAngle);

    void startOn(Node* target) override;
    void update(float t) override;
    bool changesOnlyLook() const override { return true; }

  protected:
    RotateBy(float duration, float delta) : TimedAction(duration), _delta(delta) {}

  private:
    float _start = 0;
    float _delta;
};

}  // namespace engine
