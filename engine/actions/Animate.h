// The action that plays a frame animation on a sprite. Frame i of a loop shows from
// i x delay to (i + 1) x delay of that loop, measured on the action's own clock.
#pragma once

#include "engine/actions/TimedAction.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Animation;
class SpriteFrame;

class Animate : public TimedAction {
  public:
    // Null for a null animation.
    static Animate* create(Animation* animation);

    void startOn(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    bool changesOnlyLook() const override { return true; }
    // Gives the sprite its earlier frame back when the animation asks for it.
    void stop() override;
    Animation* getAnimation() const { return _animation.get(); }
    // The frame index shown last (-1 before the first step).
    int getFrameIndex() const { return _shown; }

  protected:
    explicit Animate(Animation* animation);

  private:
    void showFrameAt(double seconds);

    RefPtr<Animation> _animation;
    RefPtr<SpriteFrame> _original;
    int _shown = -1;
};

}  // namespace engine
