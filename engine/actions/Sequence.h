// Runs actions one after another; instant ones take no time.
#pragma once

#include <vector>

#include "engine/actions/TimedAction.h"

namespace engine {

class Sequence : public TimedAction {
  public:
    // Sequence::create(a, b, c) or with a trailing nullptr; null entries are skipped.
    template <class... Actions>
    static Sequence* create(Actions... actions) {
        return fromList(std::vector<Action*>{static_cast<Action*>(actions)...});
    }
    static Sequence* fromList(const std::vector<Action*>& actions);

    void startOn(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool changesOnlyLook() const override;

  protected:
    explicit Sequence(float duration) : TimedAction(duration) {}
    ~Sequence() override;

  private:
    std::vector<Action*> _actions;
    std::vector<double> _starts;
    size_t _next = 0;
    bool _currentStarted = false;
};

}  // namespace engine
