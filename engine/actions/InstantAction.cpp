// Instant action: one update(1) on the first step.
#include "engine/actions/InstantAction.h"

namespace engine {

void InstantAction::startOn(Node* target) {
    Action::startOn(target);
    _done = false;
}

void InstantAction::step(float) {
    _done = true;
    update(1);
}

}  // namespace engine
