// Sequence: hands each part the share of time that falls into its own span.
#include "engine/actions/Sequence.h"

namespace engine {

// Plays a list of actions as one timed action lasting the sum of their durations. Building the
// list records each part's start time; update then turns the overall fraction into seconds and
// moves forward through the parts, starting, updating and stopping each in turn. Parts are driven
// by update alone, never by step.
Sequence* Sequence::fromList(const std::vector<Action*>& actions) {
    float total = 0;
    for (Action* a : actions)
        if (a) total += a->getDuration();
    Sequence* seq = new Sequence(total);
    double start = 0;
    for (Action* a : actions) {
        if (!a) continue;
        a->retain();
        seq->_actions.push_back(a);
        seq->_starts.push_back(start);
        start += a->getDuration();
    }
    seq->autorelease();
    return seq;
}

Sequence::~Sequence() {
    for (Action* a : _actions) a->release();
}

void Sequence::startOn(Node* target) {
    TimedAction::startOn(target);
    _next = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    // Only the part in progress needs stopping; update has already stopped the finished ones.
    if (_next < _actions.size() && _currentStarted) _actions[_next]->stop();
    _currentStarted = false;
    TimedAction::stop();
}

void Sequence::update(float t) {
    double now = t >= 1 ? static_cast<double>(_duration) : t * static_cast<double>(_duration);
    Node* target = _target;
    // One long step may finish several parts: with lengths 1, 0 and 2 s, a jump to 1.5 s completes
    // the first two and gives the third 0.25.
    while (_next < _actions.size()) {
        Action* a = _actions[_next];
        double start = _starts[_next];
        double length = a->getDuration();
        // At the end no part is held back, even if rounding puts its start past now.
        if (now < start && !(t >= 1)) break;
        if (!_currentStarted) {
            a->startOn(target);
            _currentStarted = true;
        }
        bool finished = t >= 1 || now >= start + length;
        if (finished) {
            a->update(1);
            // The part may have stopped the whole sequence (a call that stops all actions).
            if (!_target) return;
            a->stop();
            _currentStarted = false;
            ++_next;
            continue;
        }
        a->update(length > 0 ? static_cast<float>((now - start) / length) : 1.0f);
        break;
    }
}

bool Sequence::changesOnlyLook() const {
    for (const Action* action : _actions)
        if (!action || !action->changesOnlyLook()) return false;
    return true;
}

}  // namespace engine
