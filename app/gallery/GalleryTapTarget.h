// A gallery sprite that counts the taps it gets (press inside, release inside) and shows
// the other atlas frame after each; it claims touches without blocking them.
#pragma once

#include <functional>

#include "engine/draw/Sprite.h"

class GalleryTapTarget : public engine::Sprite {
  public:
    static GalleryTapTarget* create();

    void onEnter() override;
    int getTaps() const { return _taps; }
    void setTapCallback(const std::function<void(int taps)>& callback) { _callback = callback; }
    void dumpExtraFields(engine::JsonWriter& writer) const override;

  private:
    GalleryTapTarget() = default;
    bool isInside(const engine::Touch* touch) const;

    int _taps = 0;
    std::function<void(int)> _callback;
};
