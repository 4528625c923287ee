// Repeat-forever: the time past the end of one round counts toward the next.
#include "engine/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(TimedAction* inner) {
    if (!inner) return nullptr;
    RepeatForever* action = new RepeatForever(inner);
    action->autorelease();
    return action;
}

RepeatForever::RepeatForever(TimedAction* inner) : _inner(inner) {
    _inner->retain();
}

RepeatForever::~RepeatForever() {
    _inner->release();
}

void RepeatForever::startOn(Node* target) {
    Action::startOn(target);
    _inner->startOn(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    Node* target = _target;
    _inner->step(dt);
    if (!_target || !_inner->isDone()) return;
    double over = _inner->getElapsed() - _inner->getDuration();
    _inner->stop();
    _inner->startOn(target);
    // At most one restart per frame, so a zero-length round cannot spin.
    if (over > 0 && _inner->getDuration() > 0) _inner->step(static_cast<float>(over));
}

bool RepeatForever::changesOnlyLook() const {
    return _inner && _inner->changesOnlyLook();
}

}  // namespace engine
