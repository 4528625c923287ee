// Touch: a finger's positions.
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    Touch* touch = new Touch(id, location);
    touch->autorelease();
    return touch;
}

void Touch::moveTo(const Vec2& location) {
    // Saved before the overwrite, so getDelta spans just the latest move; _start keeps the first
    // position.
    _previous = _location;
    _location = location;
}

}  // namespace engine
