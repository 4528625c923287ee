// Runs the actions of every node, in the order the nodes first got one.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
  public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action and starts it on target.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeActionsOf(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t actionCountOf(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    // One frame: every action of every unpaused target advances by dt.
    void update(float dt);
    // Whether a running action may do something a person would see or the game would notice
    // in the next frames: any action on a node that shows, and any with effects beyond its
    // node's look. An animation left running in a hidden panel is no reason to wake.
    bool needsFrames() const;

  private:
    struct TargetEntry {
        Node* target = nullptr;
        std::vector<Action*> actions;  // retained; null marks a removed slot
        bool paused = false;
        bool removed = false;
    };
    TargetEntry* find(const Node* target) const;
    void dropSlot(TargetEntry* entry, size_t index);
    void compact();

    std::vector<std::unique_ptr<TargetEntry>> _targets;
    std::unordered_map<const Node*, TargetEntry*> _index;
    std::vector<Node*> _heldSpare;  // update()'s list of held nodes, kept for its storage
    bool _updating = false;
    bool _needsCompact = false;  // a slot was emptied or a target removed since the last sweep
};

}  // namespace engine
