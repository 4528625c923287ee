// The base of the screen layers: it owns the back key for its screen and hands it to the
// earliest-shown panel, or to the layer itself when no panel shows.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
}

class BaseLayer : public engine::Layer {
  public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The back key with no panel showing; the base does nothing.
    virtual void onLayerKeyBack();
    // The key handler: the back key goes to the first panel among the running scene's
    // children, else to onLayerKeyBack. Other keys are ignored.
    void onKeyReleasedHandle(engine::KeyCode keyCode, engine::Event* event);

    bool isKeyBackEnabled() const { return _isKeyBackEnabled; }

  protected:
    BaseLayer() = default;
    ~BaseLayer() override = default;

    // Screen layers set it in their constructors; while false the layer never listens.
    bool _isKeyBackEnabled = false;
};
