// The base of every action: something that changes a node over time, step by step.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
  public:
    // Binds the action to its node and resets it to its start.
    virtual void startOn(Node* target);
    // Ends the action early or after its end; the target is forgotten.
    virtual void stop();
    // Advances by dt seconds of the action's own time.
    virtual void step(float dt) = 0;
    // Sets the state at fraction t (0 to 1) of the action's duration.
    virtual void update(float t);
    virtual bool isDone() const;
    // True when all the action does is change how its node looks (frames, scale, turn):
    // run on a hidden node it has nothing to show, so a resting window need not wake for it.
    // Anything with an effect of its own (a callback, a removal, a delay before one) says no.
    virtual bool changesOnlyLook() const { return false; }

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    float getDuration() const { return _duration; }

  protected:
    Action() = default;

    // Plain pointers: the node keeps the action alive, never the other way round.
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    float _duration = 0;
    int _tag = -1;
};

}  // namespace engine
