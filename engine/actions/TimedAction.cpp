// Timed action: accumulates time in double precision so long runs end on the right frame.
#include "engine/actions/TimedAction.h"

#include <algorithm>

namespace engine {

namespace {
// Sixty steps of 1/60 s must end a one-second action, despite rounding.
constexpr double kEndTolerance = 1e-6;
}  // namespace

TimedAction::TimedAction(float duration) {
    _duration = std::max(0.0f, duration);
}

void TimedAction::startOn(Node* target) {
    Action::startOn(target);
    _elapsed = 0;
}

void TimedAction::step(float dt) {
    _elapsed += dt;
    double t = _duration > 0 ? _elapsed / _duration : 1.0;
    if (t + kEndTolerance >= 1.0) t = 1.0;
    update(static_cast<float>(std::max(0.0, t)));
}

bool TimedAction::isDone() const {
    return _elapsed + kEndTolerance >= _duration;
}

}  // namespace engine
