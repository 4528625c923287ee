// Animate: picks the frame from the elapsed time in double precision, so a frame changes
// on exactly the virtual frame where its start time falls.
#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/actions/Animation.h"
#include "engine/draw/Sprite.h"

namespace engine {

namespace {
// The same allowance the timed actions use: sixty steps of 1/60 s are one second.
constexpr double kTolerance = 1e-6;
}  // namespace

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* action = new Animate(animation);
    action->autorelease();
    return action;
}

Animate::Animate(Animation* animation)
    : TimedAction(animation->getDuration() * static_cast<float>(animation->getLoops())),
      _animation(animation) {}

void Animate::startOn(Node* target) {
    TimedAction::startOn(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    _original = sprite ? sprite->getFrame() : nullptr;
    _shown = -1;
}

void Animate::step(float dt) {
    _elapsed += dt;
    if (isDone()) {
        update(1);
        return;
    }
    showFrameAt(_elapsed);
}

void Animate::update(float t) {
    // Inside a sequence the fraction is all there is.
    showFrameAt(t >= 1 ? static_cast<double>(_duration) : t * static_cast<double>(_duration));
}

void Animate::showFrameAt(double seconds) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const auto& frames = _animation->getFrames();
    if (!sprite || frames.empty()) return;
    int count = static_cast<int>(frames.size());
    double delay = _animation->getFrameDelay();
    int index = count - 1;
    if (delay > 0 && seconds + kTolerance < static_cast<double>(_duration)) {
        long long slot = static_cast<long long>(std::floor((seconds + kTolerance) / delay));
        index = static_cast<int>(slot % count);
    }
    if (index == _shown) return;
    _shown = index;
    sprite->setFrame(frames[static_cast<size_t>(index)].get());
}

void Animate::stop() {
    if (_animation->getRestoreOriginalFrame() && _original) {
        if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setFrame(_original.get());
    }
    _original.reset();
    TimedAction::stop();
}

}  // namespace engine
