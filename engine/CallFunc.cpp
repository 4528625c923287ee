// Call step: runs its function once per run of the action.
#include "CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(const std::function<void()>& fn) {
    CallFunc* action = new CallFunc(fn);
    action->autorelease();
    return action;
}

void CallFunc::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    _called = false;
}

void CallFunc::update(float) {
    if (_called) return;
    _called = true;
    // Keep a copy: the function may stop this action and drop the original.
    retain();
    std::function<void()> fn = _fn;
    if (fn) fn();
    release();
}

}  // namespace engine
