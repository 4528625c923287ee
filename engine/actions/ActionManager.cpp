// Action manager: safe against actions that stop others, remove or even free their node.
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

// Keeps one entry per node, with its actions in the order they were added, and steps them on each
// update(). Removal empties a slot at once but leaves the erasing to compact(), which the remove
// methods put off while update() is running, so that the slots still to be visited do not shift.
// Each filled slot owns a reference to its action, but nodes are plain pointers, so a node's
// actions must be removed before it is freed.
ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    auto it = _index.find(target);
    return it == _index.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // An entry in use keeps its own paused flag; the argument counts only for a new or revived
    // one.
    TargetEntry* entry = find(target);
    if (!entry) {
        auto fresh = std::make_unique<TargetEntry>();
        fresh->target = target;
        fresh->paused = paused;
        entry = fresh.get();
        _targets.push_back(std::move(fresh));
        _index[target] = entry;
    } else if (entry->removed) {
        // Removed earlier in the running update() and not yet swept: clearing the flag keeps
        // compact() from discarding the new action with the entry.
        entry->removed = false;
        entry->paused = paused;
    }
    action->retain();
    entry->actions.push_back(action);
    action->startOn(target);
}

void ActionManager::dropSlot(TargetEntry* entry, size_t index) {
    Action* action = entry->actions[index];
    if (!action) return;
    // Emptied before stop() and release(), which may lead back into the manager; the slot then
    // reads as gone and is not released twice.
    entry->actions[index] = nullptr;
    _needsCompact = true;
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    TargetEntry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i] == action) {
            dropSlot(entry, i);
            break;
        }
    // Put off during update(), whose index would skip an action if the list closed up under it.
    if (!_updating) compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            dropSlot(entry, i);
            break;
        }
    if (!_updating) compact();
}

void ActionManager::removeActionsOf(const Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) dropSlot(entry, i);
    // The node may be going away right now: the frame loop must not touch it again.
    entry->removed = true;
    _needsCompact = true;
    if (!_updating) compact();
}

void ActionManager::removeAllActions() {
    for (auto& entry : _targets)
        for (size_t i = 0; i < entry->actions.size(); ++i) dropSlot(entry.get(), i);
    if (!_updating) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    TargetEntry* entry = find(target);
    if (!entry) return nullptr;
    for (Action* a : entry->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::actionCountOf(const Node* target) const {
    TargetEntry* entry = find(target);
    if (!entry) return 0;
    return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                             [](const Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(const Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = false;
}

void ActionManager::compact() {
    // Only a dropped action or a removed target leaves anything to sweep; most frames have
    // neither.
    if (!_needsCompact) return;
    _needsCompact = false;
    for (auto& entry : _targets) {
        auto& list = entry->actions;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        // A node whose last action has gone loses its entry, so a later action puts it at the end
        // of the order.
        if (list.empty()) entry->removed = true;
    }
    auto it = std::remove_if(_targets.begin(), _targets.end(),
                             [this](const std::unique_ptr<TargetEntry>& e) {
                                 if (!e->removed) return false;
                                 _index.erase(e->target);
                                 return true;
                             });
    _targets.erase(it, _targets.end());
}

bool ActionManager::needsFrames() const {
    for (const auto& entry : _targets) {
        if (entry->paused || entry->removed) continue;
        bool shown = entry->target->isShownInTree();
        // changesOnlyLook() is false by default, so a new action type asks for frames even on a
        // hidden node unless it overrides that.
        for (const Action* action : entry->actions)
            if (action && (shown || !action->changesOnlyLook())) return true;
    }
    return false;
}

void ActionManager::update(float dt) {
    _updating = true;
    // Nodes whose step freed them are released only after everyone has moved. The list's
    // storage is kept between frames; a nested update simply starts with an empty one.
    std::vector<Node*> held;
    held.swap(_heldSpare);
    // Nodes that get their first action during this pass wait for the next frame. Entries live on
    // the heap, so the pointer taken below survives growth of _targets.
    size_t count = _targets.size();
    for (size_t i = 0; i < count; ++i) {
        TargetEntry* entry = _targets[i].get();
        if (entry->paused || entry->removed) continue;
        Node* target = entry->target;
        target->retain();
        held.push_back(target);
        // Actions added to this node from here on also wait, while one added to a node already
        // listed further down still runs this frame.
        size_t actions = entry->actions.size();
        for (size_t j = 0; j < actions && !entry->paused; ++j) {
            Action* action = entry->actions[j];
            if (!action) continue;
            action->retain();
            action->step(dt);
            // The step may have removed its own action; the slot is then null and is left alone.
            if (entry->actions[j] == action && action->isDone()) dropSlot(entry, j);
            action->release();
        }
    }
    _updating = false;
    compact();
    // Comes after compact(), so a node destroyed here finds the lists already swept.
    for (Node* node : held) node->release();
    held.clear();
    _heldSpare.swap(held);
}

}  // namespace engine
