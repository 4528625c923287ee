// An instant action that takes its node out of its parent.
#pragma once

#include "engine/actions/InstantAction.h"

namespace engine {

class RemoveSelf : public InstantAction {
  public:
    static RemoveSelf* create(bool cleanup = true);

    void update(float t) override;

  protected:
    explicit RemoveSelf(bool cleanup) : _cleanup(cleanup) {}

  private:
    bool _cleanup;
};

}  // namespace engine
