// Autorelease pool: drained by the director after every frame.
#include "engine/core/AutoreleasePool.h"

#include "engine/core/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    _objects.push_back(object);
}

void AutoreleasePool::drain() {
    // A destructor may autorelease more objects; keep going until the pool stays empty.
    while (!_objects.empty()) {
        _draining.swap(_objects);
        for (Ref* object : _draining) object->release();
        _draining.clear();
    }
}

}  // namespace engine
