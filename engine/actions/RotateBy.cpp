// Rotate-by: linear in time; the end angle is exactly start + delta.
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    RotateBy* action = new RotateBy(duration, deltaAngle);
    action->autorelease();
    return action;
}

void RotateBy::startOn(Node* target) {
    TimedAction::startOn(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (!_target) return;
    _target->setRotation(t >= 1 ? _start + _delta : _start + _delta * t);
}

}  // namespace engine
