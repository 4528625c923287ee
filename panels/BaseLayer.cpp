// Back-key routing of the screen layers.
#include "panels/BaseLayer.h"

#include "engine/core/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "panels/BasePanel.h"

using namespace engine;

bool BaseLayer::init() {
    return Layer::init();
}

void BaseLayer::onEnter() {
    Layer::onEnter();
    if (!_isKeyBackEnabled) return;
    KeyListener* listener = KeyListener::create();
    listener->onKeyReleased = [this](KeyCode code, Event* event) {
        onKeyReleasedHandle(code, event);
    };
    Director::getInstance()->getEventDispatcher()->addListener(listener, this);
}

void BaseLayer::onExit() {
    Director::getInstance()->getEventDispatcher()->removeListenersOf(this);
    Layer::onExit();
}

void BaseLayer::onLayerKeyBack() {}

void BaseLayer::onKeyReleasedHandle(KeyCode keyCode, Event*) {
    if (keyCode != KeyCode::Back) return;
    Scene* scene = Director::getInstance()->getCurrentScene();
    if (scene) {
        // Panels come after the layer in the scene, so the first one found is the
        // earliest-shown panel still present, not the topmost.
        for (Node* child : scene->getChildren()) {
            if (child->getTag() != kPanelTag) continue;
            auto* panel = dynamic_cast<ZonKeyBackListener*>(child);
            if (!panel) continue;
            // The panel may leave the scene while it handles the key.
            RefPtr<Node> keep(child);
            panel->onKeyBackHandle();
            return;
        }
    }
    onLayerKeyBack();
}
