// Runs actions one after another; instant ones take no time.
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Sequence : public ActionInterval {
  public:
    // Sequence::create(a, b, c) or with a trailing nullptr; null entries are skipped.
    template <class... Actions>
    static Sequence* create(Actions... actions) {
        return createWithArray(std::vector<Action*>{static_cast<Action*>(actions)...});
    }
    static Sequence* createWithArray(const std::vector<Action*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  protected:
    explicit Sequence(float duration) : ActionInterval(duration) {}
    ~Sequence() override;

  private:
    std::vector<Action*> _actions;
    std::vector<double> _starts;
    size_t _next = 0;
    bool _currentStarted = false;
};

}  // namespace engine
