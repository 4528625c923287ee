// An instant action that calls a function (a sequence's call step).
#pragma once

#include <functional>

#include "engine/actions/InstantAction.h"

namespace engine {

class CallFunction : public InstantAction {
  public:
    static CallFunction* create(const std::function<void()>& fn);

    void startOn(Node* target) override;
    void update(float t) override;

  protected:
    explicit CallFunction(const std::function<void()>& fn) : _fn(fn) {}

  private:
    std::function<void()> _fn;
    bool _called = false;
};

}  // namespace engine
