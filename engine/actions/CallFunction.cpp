// Call step: runs its function once per run of the action.
#include "engine/actions/CallFunction.h"

namespace engine {

CallFunction* CallFunction::create(const std::function<void()>& fn) {
    CallFunction* action = new CallFunction(fn);
    action->autorelease();
    return action;
}

void CallFunction::startOn(Node* target) {
    InstantAction::startOn(target);
    _called = false;
}

void CallFunction::update(float) {
    if (_called) return;
    _called = true;
    // Keep a copy: the function may stop this action and drop the original.
    retain();
    std::function<void()> fn = _fn;
    if (fn) fn();
    release();
}

}  // namespace engine
