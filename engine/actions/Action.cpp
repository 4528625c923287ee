// Action base: target binding and the default end test.
#include "engine/actions/Action.h"

namespace engine {

void Action::startOn(Node* target) {
    _target = target;
    _originalTarget = target;
}

void Action::stop() {
    _target = nullptr;
}

void Action::update(float) {}

bool Action::isDone() const {
    return true;
}

}  // namespace engine
