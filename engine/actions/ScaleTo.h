// Scales a node from its current scale to a given one.
#pragma once

#include "engine/actions/TimedAction.h"

namespace engine {

class ScaleTo : public TimedAction {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startOn(Node* target) override;
    void update(float t) override;
    bool changesOnlyLook() const override { return true; }

  protected:
    ScaleTo(float duration, float sx, float sy) : TimedAction(duration), _endX(sx), _endY(sy) {}

  private:
    float _startX = 1, _startY = 1;
    float _endX, _endY;
};

}  // namespace engine
