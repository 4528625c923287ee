// Shows toasts over the running scene, by text or by string key.
#pragma once

#include <string>

#include "engine/core/Vec2.h"

class MessageToast;

class ZonToastManager {
  public:
    // At the centre of the visible window.
    static MessageToast* showToast(const std::string& text, float duration);
    // At position in the running scene. Nothing is shown (null) when no scene runs.
    static MessageToast* showToast(const std::string& text, const engine::Vec2& position,
                                   float duration);
    static MessageToast* showToastWithPlist(const std::string& key, float duration);
    static MessageToast* showToastWithPlist(const std::string& key, const engine::Vec2& position,
                                            float duration);
};
