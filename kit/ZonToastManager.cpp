// Placing toasts on the running scene.
#include "kit/ZonToastManager.h"

#include "engine/scene/Director.h"
#include "kit/MessageToast.h"
#include "kit/ZonTextManager.h"

namespace {

// Puts a short message on whatever scene is running. The calls by key first fetch their text from
// the string table, the calls without a position take the window's centre, and all of them end in
// the one showToast that builds the toast.
constexpr int kToastZ = 999;

engine::Vec2 windowCentre() {
    engine::Director* director = engine::Director::getInstance();
    engine::Size size = director->getVisibleSize();
    // The visible area need not begin at 0,0, so its origin is added: origin 20 and width 600 give
    // a centre x of 320.
    engine::Vec2 origin = director->getVisibleOrigin();
    return engine::Vec2(origin.x + size.width / 2, origin.y + size.height / 2);
}

}  // namespace

MessageToast* ZonToastManager::showToast(const std::string& text, float duration) {
    return showToast(text, windowCentre(), duration);
}

MessageToast* ZonToastManager::showToast(const std::string& text, const engine::Vec2& position,
                                         float duration) {
    MessageToast* toast = MessageToast::create();
    if (!toast) return nullptr;
    toast->setData(text, duration);
    engine::Scene* scene = engine::Director::getInstance()->getCurrentScene();
    // Without a scene nothing could hold the toast, so the caller gets null and must check the
    // result before using it.
    if (!scene) return nullptr;
    toast->setPosition(position);
    scene->addChild(toast, kToastZ);
    return toast;
}

MessageToast* ZonToastManager::showToastWithPlist(const std::string& key, float duration) {
    return showToast(ZonTextManager::getInstance()->getStringByName(key), duration);
}

MessageToast* ZonToastManager::showToastWithPlist(const std::string& key,
                                                  const engine::Vec2& position, float duration) {
    return showToast(ZonTextManager::getInstance()->getStringByName(key), position, duration);
}
