// Scale-to: linear in time, and exactly the end scale at the end.
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

// Moves both scale axes linearly from the scale read at start to a fixed end scale.
ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* action = new ScaleTo(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

void ScaleTo::startOn(Node* target) {
    TimedAction::startOn(target);
    // Read at start, not at creation, so changes made by earlier actions count.
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) return;
    if (t >= 1) {
        _target->setScale(_endX, _endY);
        return;
    }
    // From 1 to 3, t = 0.25 gives 1.5.
    _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}

}  // namespace engine
