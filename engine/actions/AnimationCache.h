// Frame animations kept by name, so screens build a shared animation once.
#pragma once

#include <map>
#include <string>

#include "engine/core/RefPtr.h"

namespace engine {

class Animation;

class AnimationCache {
  public:
    static AnimationCache& instance();

    // Retains the animation; a second add under the same name replaces the first.
    void addAnimation(Animation* animation, const std::string& name);
    // Null when nothing is kept under the name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations();
    size_t size() const { return _animations.size(); }

  private:
    AnimationCache() = default;
    std::map<std::string, RefPtr<Animation>> _animations;
};

}  // namespace engine
