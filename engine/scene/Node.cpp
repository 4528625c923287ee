// Scene node: children, transforms, shared colour and opacity, lifecycle, scheduling, actions.
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/draw/Renderer.h"
#include "engine/headless/JsonWriter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// Keeps a tree of retained children and works out which part of the screen each change touches.
// Setters take the box drawn in before and after a change and collect both in static state shared
// by the whole tree; when no box can be told, s_visualChange asks for the whole screen instead.
// The director empties that state once a frame through takeVisualChanges. Entering and leaving
// walk the tree, resuming or pausing callbacks and actions, and visit hands transform, opacity and
// colour down while drawing in z order.
bool Node::s_visualChange = true;
std::vector<Rect> Node::s_changedBoxes;
// Holds a reference of its own, taken in insertChild and given back in takeVisualChanges or
// detachChild, whichever comes first.
Node* Node::s_addedOnTop = nullptr;
// The subtree now entering or leaving the stage whose boxes the caller asks for itself; onEnter
// and onExit inside it therefore do not ask for the whole screen.
Node* Node::s_boxedSubtree = nullptr;
uint64_t Node::s_arrivalCounter = 0;

namespace {
constexpr float kPi = 3.14159265358979323846f;
// A subtree larger than this is not walked for its boxes: the whole screen is drawn again.
constexpr size_t kMaxBoxedSubtree = 64;
const char* kUpdateKey = "node:update";
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child retained elsewhere outlives this node, so its parent pointer is cleared before the
    // reference is dropped.
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    // The managers hold plain pointers to their targets; forget this one now.
    if (Director::hasInstance()) {
        // Reached only when a director exists: getInstance would otherwise make a new one just to
        // forget this node.
        Director* director = Director::getInstance();
        director->getActionManager()->removeActionsOf(this);
        director->getScheduler()->unscheduleTarget(this);
        director->getEventDispatcher()->removeListenersOf(this);
    }
}

Node* Node::create() {
    Node* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool Node::init() {
    return true;
}

// Hands over what changed since the last call and starts afresh, so a second call in the same
// frame finds nothing. The node added on top is stored in the result before its static reference
// is released, which keeps it alive until it is drawn.
Node::VisualChanges Node::takeVisualChanges() {
    VisualChanges changes;
    changes.whole = s_visualChange;
    // With the whole screen to draw, the boxes say nothing more.
    if (!changes.whole) {
        changes.boxes.swap(s_changedBoxes);
        changes.onTop = s_addedOnTop;
    }
    s_changedBoxes.clear();
    s_visualChange = false;
    if (s_addedOnTop) s_addedOnTop->release();
    s_addedOnTop = nullptr;
    return changes;
}

// Compares the exact type: a derived class does not match even if it draws nothing, and must then
// answer drawsOnlyInItsRect before its box is used.
bool Node::drawsNothingOfItsOwn() const {
    return typeid(*this) == typeid(Node);
}

// Joins the world boxes of the visible nodes that draw, using a stack instead of recursion. A
// hidden node drops out with all its children and is not counted; the 65th visible node ends the
// walk with false. After false, out may hold a partial union and must not be used. Ancestors'
// visibility is not looked at here, so callers check it.
bool Node::subtreeDrawnBox(Rect& out) const {
    bool any = false;
    size_t walked = 0;
    std::vector<const Node*> todo{this};
    while (!todo.empty()) {
        const Node* n = todo.back();
        todo.pop_back();
        if (!n->_visible) continue;
        if (++walked > kMaxBoxedSubtree) return false;
        if (!n->drawsNothingOfItsOwn()) {
            if (!n->drawsOnlyInItsRect()) return false;
            const Rect box = n->getDrawnBox();
            out = any ? out.unionWith(box) : box;
            any = true;
        }
        for (const Node* child : n->_children) todo.push_back(child);
    }
    // A subtree that draws nothing tells no box: its changes ask for the whole screen, as a
    // plain node's always have.
    return any;
}

bool Node::isUnderAddedOnTop() const {
    return isUnder(s_addedOnTop);
}

// The caller takes before ahead of its change, since the present box can no longer tell where the
// old drawing was. Both boxes are asked for: the old one to uncover what lay there, the new one to
// draw it.
void Node::ownDrawingChanged(const Rect& before) {
    if (!_running || !isShownInTree() || s_visualChange) return;
    askBoxes(before, getDrawnBox());
}

void Node::askBoxes(const Rect& before, const Rect& now) const {
    // Drawn whole over the kept picture this frame anyway.
    if (isUnderAddedOnTop()) return;
    // A box inside one already asked for adds nothing: an action that ends and the next one
    // that starts on the same frame (the winning stones' pulse turning) move a node twice.
    auto ask = [](const Rect& box) {
        // A subtree that draws nothing shows no change.
        if (box.size.width <= 0 && box.size.height <= 0) return;
        for (const Rect& asked : s_changedBoxes)
            if (asked.containsRect(box)) return;
        // Past the limit the list is given up for a whole redraw; takeVisualChanges then drops the
        // boxes already collected.
        if (s_changedBoxes.size() >= kMaxChangedBoxes) {
            s_visualChange = true;
            return;
        }
        s_changedBoxes.push_back(box);
    };
    ask(before);
    ask(now);
}

// Must run before the setter writes its field, because the box comes from the current transform.
// False means that no old box is known, and placementChanged then falls back to visualChanged. A
// node with children needs the box of its whole subtree, as they move and fade with it.
bool Node::placementBoxed(Rect& before) const {
    if (!_running || s_visualChange || !isShownInTree()) return false;
    if (_children.empty()) {
        if (!drawsOnlyInItsRect()) return false;
        before = getDrawnBox();
        return true;
    }
    return subtreeDrawnBox(before);
}

// Second half of the pair begun by placementBoxed, run after the new value is stored and the
// transform marked dirty. If the new box cannot be told, the old one alone is not enough and the
// whole screen is drawn.
void Node::placementChanged(bool boxed, const Rect& before) {
    if (!boxed) {
        visualChanged();
        return;
    }
    if (!_running || !isShownInTree() || s_visualChange) return;
    Rect now;
    if (_children.empty()) {
        now = getDrawnBox();
    } else if (!subtreeDrawnBox(now)) {
        s_visualChange = true;
        return;
    }
    askBoxes(before, now);
}

void Node::subtreeChanged() {
    if (!_running || !isShownInTree() || s_visualChange || isUnderAddedOnTop()) return;
    Rect box;
    if (subtreeDrawnBox(box)) {
        // Nothing has moved, so the same box serves as before and after.
        askBoxes(box, box);
    } else {
        s_visualChange = true;
    }
}

Rect Node::ownDrawingRect() const {
    return Rect(0, 0, _contentSize.width, _contentSize.height);
}

// Unlike setContentSize this asks for no redraw; true tells the caller that the size did change.
bool Node::resizeContent(const Size& size) {
    if (size == _contentSize) return false;
    _contentSize = size;
    _transformDirty = true;
    return true;
}

// ---- children ----

void Node::addChild(Node* child) {
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->_name = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    if (!child || child == this) return;
    if (child->_parent) {
        log("node: %s already has a parent; not added to %s", child->typeName().c_str(),
            typeName().c_str());
        return;
    }
    // This reference belongs to the child list and is dropped at the end of detachChild.
    child->retain();
    child->_parent = this;
    child->_localZOrder = z;
    child->_arrival = ++s_arrivalCounter;
    // Added over everything else on a shown scene: the dialog's dimming and body can be
    // drawn over the kept picture of what lies below, which did not change.
    bool onTop =
        _running && !_parent && _visible && child->_visible && !s_visualChange && !s_addedOnTop;
    // An equal z still counts as on top, because the later arrival sorts after it. With siblings
    // at 0 and 5, a child added at 5 goes over them all, while one added at 4 does not.
    for (size_t i = 0; onTop && i < _children.size(); ++i)
        if (_children[i]->_localZOrder > z) onTop = false;
    _children.push_back(child);
    _childrenSorted = false;
    if (onTop) {
        // Set before onEnter so that the entering nodes find themselves under s_addedOnTop and do
        // not ask for the whole screen.
        child->retain();
        s_addedOnTop = child;
        if (_running) child->onEnter();
        return;
    }
    // Added anywhere on a shown node: the boxes its subtree draws in, once it is on the
    // stage, when every node in it can say where that is (a stone put on the board).
    if (_running && child->_visible && !s_visualChange && isShownInTree() && !isUnderAddedOnTop()) {
        enterBoxed(child);
        return;
    }
    visualChanged();
    if (_running) child->onEnter();
}

// The box is measured after onEnter, since nodes may be added or placed there. The previous
// s_boxedSubtree is put back afterwards because an onEnter inside this one can itself add a child
// and come through here again.
void Node::enterBoxed(Node* child) {
    Node* outer = s_boxedSubtree;
    s_boxedSubtree = child;
    child->onEnter();
    s_boxedSubtree = outer;
    Rect box;
    if (child->_parent != this || s_visualChange) return;
    if (child->subtreeDrawnBox(box)) {
        askBoxes(box, box);
    } else {
        s_visualChange = true;
    }
}

bool Node::isUnder(const Node* root) const {
    if (!root) return false;
    for (const Node* n = this; n; n = n->_parent)
        if (n == root) return true;
    return false;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

void Node::removeFromParent(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) detachChild(static_cast<size_t>(it - _children.begin()), cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* child = _children[index];
    // Taken off a shown node: the boxes its subtree was drawn in, when they can be told.
    Rect box;
    // The box is read while the child is still attached: its world transform runs through the
    // parent pointers, which are cleared below. A child still waiting as s_addedOnTop has not been
    // drawn yet, so it has no old picture to uncover here.
    const bool boxed = child->_running && child->_visible && !s_visualChange && isShownInTree() &&
                       child != s_addedOnTop && child->subtreeDrawnBox(box);
    if (boxed) {
        Node* outer = s_boxedSubtree;
        s_boxedSubtree = child;
        child->onExit();
        s_boxedSubtree = outer;
        askBoxes(box, box);
    } else if (child->_running) {
        child->onExit();
    }
    // Without cleanup the child's actions and callbacks are only paused by onExit, and go on when
    // it is added to a running parent again.
    if (cleanup) child->cleanup();
    // onExit may have changed the list; find the child again.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    _children.erase(it);
    child->_parent = nullptr;
    if (!boxed) visualChanged();
    if (child == s_addedOnTop) {
        // Gone before it was drawn: what it covered is drawn again, and it goes now.
        s_addedOnTop = nullptr;
        if (_running) s_visualChange = true;
        child->release();
    }
    // The list's own reference goes last; the child may be freed here, so nothing may use it
    // afterwards.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// Takes the last child each time and reads the size afresh, because an onExit may itself change
// the list.
void Node::removeAllChildren(bool cleanup) {
    while (!_children.empty()) detachChild(_children.size() - 1, cleanup);
}

void Node::setZOrder(int z) {
    if (z == _localZOrder) return;
    _localZOrder = z;
    if (_parent) {
        _parent->_childrenSorted = false;
        // Drawn over or under its neighbours: that shows only where it draws.
        subtreeChanged();
    }
}

// Sorts only when a child was added or a z changed since the last call. Equal z keeps the order of
// arrival: children added with z 1, 0, 1 come out as the second, the first, the third. The
// reference is to the live list, which later additions and removals change.
const std::vector<Node*>& Node::getSortedChildren() {
    if (!_childrenSorted) {
        std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
            if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
            return a->_arrival < b->_arrival;
        });
        _childrenSorted = true;
    }
    return _children;
}

// ---- geometry ----

void Node::setPosition(const Vec2& position) {
    if (position == _position) return;
    Rect before;
    const bool boxed = placementBoxed(before);
    _position = position;
    _transformDirty = true;
    placementChanged(boxed, before);
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == _anchorPoint) return;
    _anchorPoint = anchor;
    _transformDirty = true;
    visualChanged();
}

Vec2 Node::getAnchorOffset() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setContentSize(const Size& size) {
    if (size == _contentSize) return;
    _contentSize = size;
    _transformDirty = true;
    visualChanged();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float sx, float sy) {
    if (sx == _scaleX && sy == _scaleY) return;
    Rect before;
    const bool boxed = placementBoxed(before);
    _scaleX = sx;
    _scaleY = sy;
    _transformDirty = true;
    placementChanged(boxed, before);
}

void Node::setScaleX(float sx) {
    setScale(sx, _scaleY);
}

void Node::setScaleY(float sy) {
    setScale(_scaleX, sy);
}

void Node::setRotation(float degrees) {
    if (degrees == _rotation) return;
    Rect before;
    const bool boxed = placementBoxed(before);
    _rotation = degrees;
    _transformDirty = true;
    placementChanged(boxed, before);
}

void Node::setVisible(bool visible) {
    if (visible == _visible) return;
    // Shown or hidden, it shows a difference whenever its parent is shown: in the boxes its
    // subtree draws in while shown, when every node in it can say where that is.
    const bool shows = _running && (!_parent || _parent->isShownInTree());
    Rect box;
    bool boxed = false;
    // subtreeDrawnBox finds nothing under a hidden root, so the box is taken before hiding but
    // after showing.
    if (shows && !visible && !s_visualChange) boxed = subtreeDrawnBox(box);
    _visible = visible;
    if (shows && visible && !s_visualChange) boxed = subtreeDrawnBox(box);
    if (!shows) return;
    // A node without a parent is the scene itself, and showing or hiding it redraws the whole
    // screen.
    if (boxed && _parent) {
        askBoxes(box, box);
    } else if (!isUnderAddedOnTop()) {
        s_visualChange = true;
    }
}

bool Node::isShownInTree() const {
    for (const Node* n = this; n; n = n->_parent)
        if (!n->_visible) return false;
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    if (opacity == _opacity) return;
    Rect before;
    const bool boxed = placementBoxed(before);
    _opacity = opacity;
    placementChanged(boxed, before);
}

// Multiplies up the tree for as long as each parent shares its opacity, with the same rounding
// down as visit: 128 under a parent shown at 128 gives 128 * 128 / 255 = 64. Under a parent that
// does not share, the node's own value stands.
uint8_t Node::getDisplayedOpacity() const {
    if (!_parent || !_parent->_shareOpacity) return _opacity;
    return static_cast<uint8_t>(_opacity * _parent->getDisplayedOpacity() / 255);
}

void Node::setColor(const ColorRGB& color) {
    if (color == _color) return;
    Rect before;
    const bool boxed = placementBoxed(before);
    _color = color;
    placementChanged(boxed, before);
}

// Each channel is scaled by the parent's, so white changes nothing and black blackens: red 200
// under red 128 gives 100.
ColorRGB Node::getDisplayedColor() const {
    if (!_parent || !_parent->_shareColor) return _color;
    ColorRGB p = _parent->getDisplayedColor();
    return {static_cast<uint8_t>(_color.r * p.r / 255), static_cast<uint8_t>(_color.g * p.g / 255),
            static_cast<uint8_t>(_color.b * p.b / 255)};
}

void Node::setShareOpacity(bool on) {
    _shareOpacity = on;
    visualChanged();
}

void Node::setShareColor(bool on) {
    _shareColor = on;
    visualChanged();
}

// ---- transforms ----

const AffineTransform& Node::localToParent() const {
    if (_transformDirty) {
        float radians = _rotation * kPi / 180.0f;
        float cs = 1, sn = 0;
        if (_rotation != 0) {
            cs = std::cos(radians);
            sn = std::sin(radians);
        }
        AffineTransform& t = _transform;
        // Clockwise on screen with y up: x' = x cos + y sin, y' = -x sin + y cos.
        t.a = cs * _scaleX;
        t.b = -sn * _scaleX;
        t.c = sn * _scaleY;
        t.d = cs * _scaleY;
        Vec2 anchor = getAnchorOffset();
        // Shifts the result so that the anchor lands exactly on _position. A 100 x 40 node with
        // anchor (0.5, 0.5) at (200, 100) gets (150, 80); at scale 2 it gets (100, 60) and so
        // grows around its middle.
        t.tx = _position.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = _position.y - (t.b * anchor.x + t.d * anchor.y);
        _transformDirty = false;
    }
    return _transform;
}

AffineTransform Node::localToWorld() const {
    AffineTransform t = localToParent();
    // Each parent is multiplied on the left, so a point goes through the node's own transform
    // first and the root's last. The product is not kept: every call walks up the whole chain.
    for (const Node* p = _parent; p; p = p->_parent) t = p->localToParent() * t;
    return t;
}

AffineTransform Node::worldToLocal() const {
    return localToWorld().inverse();
}

Vec2 Node::toLocal(const Vec2& worldPoint) const {
    return worldToLocal().apply(worldPoint);
}

Vec2 Node::toWorld(const Vec2& nodePoint) const {
    return localToWorld().apply(nodePoint);
}

// Measures from the anchor instead of the content's corner: the middle of a 100 x 40 node anchored
// at its centre gives (0, 0), where toLocal gives (50, 20).
Vec2 Node::toLocalAnchored(const Vec2& worldPoint) const {
    return toLocal(worldPoint) - getAnchorOffset();
}

Vec2 Node::toWorldAnchored(const Vec2& nodePoint) const {
    return toWorld(nodePoint + getAnchorOffset());
}

Vec2 Node::touchToLocal(const Touch* touch) const {
    return toLocal(touch->getLocation());
}

// The upright box in the parent's space, with scale and rotation applied: a 100 x 40 node turned
// by 90 degrees gives one 40 wide and 100 high.
Rect Node::getBoundingBox() const {
    return localToParent().applyToBox(Rect(0, 0, _contentSize.width, _contentSize.height));
}

Rect Node::getWorldBoundingBox() const {
    return localToWorld().applyToBox(Rect(0, 0, _contentSize.width, _contentSize.height));
}

Rect Node::getDrawnBox() const {
    return localToWorld().applyToBox(ownDrawingRect());
}

// ---- lifecycle ----

void Node::onEnter() {
    _running = true;
    // Skipped when the added node is drawn over the kept picture or enterBoxed asks for its boxes;
    // a whole redraw here would undo both.
    if (isShownInTree() && !isUnderAddedOnTop() && !isUnder(s_boxedSubtree)) s_visualChange = true;
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
    // A child's onEnter may add or remove siblings; walk a retained copy.
    std::vector<Node*> children = _children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        // A child added during another's onEnter has already been entered by insertChild, and one
        // removed meanwhile has lost this parent; both are passed over.
        if (child->_parent == this && !child->_running) child->onEnter();
    }
    for (Node* child : children) child->release();
}

void Node::onExit() {
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    // Listeners are removed, not paused like callbacks and actions, so a node that comes back must
    // register them again.
    director->getEventDispatcher()->removeListenersOf(this);
    _running = false;
    if (isShownInTree() && !isUnder(s_boxedSubtree)) s_visualChange = true;
    std::vector<Node*> children = _children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->_parent == this && child->_running) child->onExit();
    }
    for (Node* child : children) child->release();
}

// Drops actions and callbacks for good through the whole subtree, whether or not it is on the
// stage.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : _children) child->cleanup();
}

Node* Node::getSceneNode() {
    Node* n = this;
    while (n->_parent) n = n->_parent;
    Node* running = Director::getInstance()->getCurrentScene();
    // A tree that is not the one being shown gives null, even though it has a root.
    return n == running ? n : nullptr;
}

// ---- scheduling ----

void Node::update(float) {}

void Node::startUpdates() {
    // The callback holds a plain pointer to the node; the destructor unschedules the target, so it
    // cannot outlive it. The fixed key is how stopUpdates finds it.
    schedule([this](float dt) { update(dt); }, 0, kUpdateKey);
}

void Node::stopUpdates() {
    unschedule(kUpdateKey);
}

void Node::schedule(const std::function<void(float)>& callback, float interval,
                    const std::string& key) {
    // Passing !_running starts the callback paused on a node not yet on the stage; onEnter resumes
    // it. The other schedule calls and runAction do the same.
    Director::getInstance()->getScheduler()->schedule(callback, this, interval,
                                                      Scheduler::kRepeatForever, 0, !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(callback, this, interval, repeat, delay,
                                                      !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay,
                        const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(callback, this, 0, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAll() {
    Director::getInstance()->getScheduler()->unscheduleTarget(this);
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Director::getInstance()->getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() {
    Director::getInstance()->getActionManager()->removeActionsOf(this);
}

void Node::stopAction(Action* action) {
    // Only the action is passed, not this node, whereas removal by tag is limited to this node's
    // actions.
    Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getActionCount() const {
    return Director::getInstance()->getActionManager()->actionCountOf(this);
}

// ---- drawing ----

void Node::visit(Renderer& renderer, const AffineTransform& parentToView, uint8_t parentOpacity,
                 const ColorRGB& parentColor) {
    // Returning here leaves out the whole subtree, which is how the director draws what lies under
    // a node added on top.
    if (!_visible || renderer.skips(this)) return;
    AffineTransform toView = parentToView * localToParent();
    uint8_t opacity = static_cast<uint8_t>(_opacity * parentOpacity / 255);
    ColorRGB color(static_cast<uint8_t>(_color.r * parentColor.r / 255),
                   static_cast<uint8_t>(_color.g * parentColor.g / 255),
                   static_cast<uint8_t>(_color.b * parentColor.b / 255));
    // When opacity is not shared the children start again from 255, so a fade of any ancestor
    // further up does not reach them either.
    uint8_t childOpacity = _shareOpacity ? opacity : 255;
    ColorRGB childColor = _shareColor ? color : ColorRGB::white();
    const std::vector<Node*>& children = getSortedChildren();
    size_t i = 0;
    // Children with negative z go behind the node's own drawing and the rest over it: with z of
    // -1, 0 and 3 the order is -1, the node, 0, 3. This relies on the list being sorted.
    for (; i < children.size() && children[i]->_localZOrder < 0; ++i)
        children[i]->visit(renderer, toView, childOpacity, childColor);
    draw(renderer, toView, opacity, color);
    for (; i < children.size(); ++i) children[i]->visit(renderer, toView, childOpacity, childColor);
}

void Node::draw(Renderer&, const AffineTransform&, uint8_t, const ColorRGB&) {}

void Node::dumpExtraFields(JsonWriter&) const {}

}  // namespace engine
