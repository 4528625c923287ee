// Turns a node by a given angle (degrees, clockwise) from where it stands.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float deltaAngle);

    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    RotateBy(float duration, float delta) : ActionInterval(duration), _delta(delta) {}

  private:
    float _start = 0;
    float _delta;
};

}  // namespace engine
