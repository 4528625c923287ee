// Remove-self: the node leaves its parent (and, by default, stops everything it runs).
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* action = new RemoveSelf(cleanup);
    action->autorelease();
    return action;
}

void RemoveSelf::update(float) {
    if (_target) _target->removeFromParent(_cleanup);
}

}  // namespace engine
