// The root of what the screen shows; the director runs one scene at a time.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
  public:
    static Scene* create();
    // Takes the visible size as its content size.
    bool init() override;

  protected:
    Scene() = default;
};

}  // namespace engine
