// An instant action that calls a function (a sequence's call step).
#pragma once

#include <functional>

#include "ActionInstant.h"

namespace engine {

class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(const std::function<void()>& fn);

    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    explicit CallFunc(const std::function<void()>& fn) : _fn(fn) {}

  private:
    std::function<void()> _fn;
    bool _called = false;
};

}  // namespace engine
