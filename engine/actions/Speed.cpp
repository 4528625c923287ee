// Speed wrapper: scales the time each step hands to the inner action.
#include "engine/actions/Speed.h"

namespace engine {

// Wraps one retained action and passes starting, stopping and the done test straight to it,
// changing only the time each step delivers.
Speed* Speed::create(Action* inner, float speed) {
    if (!inner) return nullptr;
    Speed* action = new Speed(inner, speed);
    action->autorelease();
    return action;
}

Speed::Speed(Action* inner, float speed) : _inner(inner), _speed(speed) {
    _inner->retain();
    _duration = inner->getDuration();
}

Speed::~Speed() {
    _inner->release();
}

void Speed::startOn(Node* target) {
    Action::startOn(target);
    _inner->startOn(target);
}

void Speed::stop() {
    _inner->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // The factor is read on every step, so setSpeed takes effect from the next one; at 2, a 0.1 s
    // step advances the inner action by 0.2 s.
    _inner->step(dt * _speed);
}

bool Speed::isDone() const {
    return _inner->isDone();
}

bool Speed::changesOnlyLook() const {
    return _inner && _inner->changesOnlyLook();
}

}  // namespace engine
