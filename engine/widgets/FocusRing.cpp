// Focus ring: the front layer's stops, Tab order and arrow moves, and the frame that follows
// the focused item.
#include "engine/widgets/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Moves keyboard focus over the focusable nodes of one layer and draws a ring around the current
// one. A key press enters through handleKey, which finds the front layer, offers the key to the
// focused item first, and otherwise steps through the ordered stops or searches in the arrow's
// direction. setFocused stores the result and shows the frame. The stored node can go stale, so
// getFocused checks it against the running scene at every call, and the scheduled follow refits or
// hides the ring accordingly. The focus, the frame and the held keys live in one shared FocusRing
// until clear drops them.
constexpr int kFrameZ = 1000000;
const char* const kFollowKey = "focus-ring-follow";

// Appends to out without emptying it. A hidden node rules out its whole subtree, while a focusable
// node's children are still searched, so stops may be nested.
void collectStops(Node* node, std::vector<Node*>& out) {
    if (!node->isVisible()) return;
    if (node->isFocusable()) out.push_back(node);
    for (Node* child : node->getSortedChildren()) collectStops(child, out);
}

Vec2 centreOf(const Node* node) {
    Rect box = node->getFocusBox();
    return Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
}

bool isArrow(KeyCode code) {
    return code == KeyCode::Up || code == KeyCode::Down || code == KeyCode::Left ||
           code == KeyCode::Right;
}

}  // namespace

FocusFrame* FocusFrame::create() {
    auto* frame = new FocusFrame();
    if (frame->init()) {
        frame->autorelease();
        return frame;
    }
    frame->release();
    return nullptr;
}

bool FocusFrame::init() {
    if (!Node::init()) return false;
    // A bright ring with a dark edge inside, so it shows on light and dark art alike.
    for (int i = 0; i < 8; ++i) {
        // Bars 0 to 3 form the bright ring and 4 to 7 the dark edge; fit places them by these
        // indexes.
        ColorRGBA colour = i < 4 ? ColorRGBA(255, 208, 40, 255) : ColorRGBA(60, 30, 0, 200);
        ColorLayer* bar = ColorLayer::create(colour, 1, 1);
        if (!bar) return false;
        addChild(bar);
        _bars[i] = bar;
    }
    return true;
}

void FocusFrame::fit(const Rect& box, bool inside) {
    // follow calls this again and again, so an unchanged box must return before markVisualChange
    // or the scene would keep redrawing. _fitted lets the first call through even if its box
    // equals the default one.
    if (_fitted && box == _box && inside == _inside) return;
    _fitted = true;
    _box = box;
    _inside = inside;
    const float t = kThickness;
    // Inside: the ring's outer edge on the box's edge.
    const float m = inside ? -t : kMargin;
    // For a box at (100, 100) sized 200 by 50, the outside ring starts at (90, 90) and measures
    // 220 by 70. Inside, m is -6 and cancels t, so the ring's outer size is the box itself.
    float x0 = box.origin.x - m - t, y0 = box.origin.y - m - t;
    float w = box.size.width + 2 * (m + t), h = box.size.height + 2 * (m + t);
    // The bars carry the world coordinates themselves, so the frame node stays at the origin.
    setPosition(0, 0);
    setContentSize(Size(w, h));
    auto place = [](Node* bar, float x, float y, float bw, float bh) {
        bar->setPosition(x, y);
        bar->setContentSize(Size(bw, bh));
    };
    place(_bars[0], x0, y0, w, t);
    place(_bars[1], x0, y0 + h - t, w, t);
    place(_bars[2], x0, y0, t, h);
    place(_bars[3], x0 + w - t, y0, t, h);
    const float e = 2;  // the dark edge inside the bright ring
    place(_bars[4], x0 + t, y0 + t, w - 2 * t, e);
    place(_bars[5], x0 + t, y0 + h - t - e, w - 2 * t, e);
    place(_bars[6], x0 + t, y0 + t, e, h - 2 * t);
    place(_bars[7], x0 + w - t - e, y0 + t, e, h - 2 * t);
    markVisualChange();
}

FocusRing& FocusRing::instance() {
    static FocusRing ring;
    return ring;
}

void FocusRing::attach(EventDispatcher* dispatcher) {
    if (!dispatcher) return;
    // The filter holds a bare this, which works because the static ring in instance lives until
    // the program ends.
    dispatcher->setKeyFilter([this](KeyCode code, int modifiers, bool pressed) {
        return handleKey(code, modifiers, pressed);
    });
}

// Searches from the front-most child backwards, passing over the ring's own frame. A layer that
// takes touches wins even without a stop in it, which keeps keys from reaching items behind it.
Node* FocusRing::frontLayer() {
    Scene* scene = Director::getInstance()->getCurrentScene();
    if (!scene) return nullptr;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    const std::vector<Node*>& children = scene->getSortedChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Node* child = *it;
        if (!child->isVisible() || dynamic_cast<FocusFrame*>(child)) continue;
        if (dispatcher->takesTouchesWithin(child)) return child;
        std::vector<Node*> found;
        collectStops(child, found);
        if (!found.empty()) return child;
    }
    return nullptr;
}

// Sorting by height first makes each row one unbroken stretch of the list, which the loop then
// sorts by x. A single comparison with a tolerance would not give a consistent order.
std::vector<Node*> FocusRing::stops(Node* layer) {
    std::vector<Node*> found;
    if (!layer) return found;
    collectStops(layer, found);
    // Top to bottom; items whose centres lie within half a height of a row's first item
    // share its row and go left to right.
    std::stable_sort(found.begin(), found.end(),
                     [](Node* a, Node* b) { return centreOf(a).y > centreOf(b).y; });
    std::vector<Node*> ordered;
    size_t i = 0;
    while (i < found.size()) {
        float rowY = centreOf(found[i]).y;
        // Distance is measured from the row's first item, not the previous one, so a slanting
        // chain does not merge into one row. With a first height of 40 and centres at 200, 185 and
        // 170, the tolerance is 20: 185 joins the row and 170 starts the next.
        float tolerance = found[i]->getFocusBox().size.height / 2;
        size_t j = i;
        while (j < found.size() && rowY - centreOf(found[j]).y <= tolerance) ++j;
        std::stable_sort(found.begin() + static_cast<long>(i), found.begin() + static_cast<long>(j),
                         [](Node* a, Node* b) { return centreOf(a).x < centreOf(b).x; });
        ordered.insert(ordered.end(), found.begin() + static_cast<long>(i),
                       found.begin() + static_cast<long>(j));
        i = j;
    }
    return ordered;
}

bool FocusRing::isInFrontLayer(const Node* node) {
    Node* layer = frontLayer();
    if (!layer || !node) return false;
    for (const Node* n = node; n; n = n->getParent())
        if (n == layer) return true;
    return false;
}

// A node that fails the check is still remembered, so a focus covered by a dialog comes back when
// the dialog goes, unless another item was focused meanwhile.
Node* FocusRing::getFocused() const {
    Node* node = _focused.get();
    if (!node || !node->isRunning() || !node->isFocusable() || !isInFrontLayer(node))
        return nullptr;
    return node;
}

// The node is not checked here; if it is not a stop of the front layer, the follow call inside
// showFrame hides the ring again at once.
void FocusRing::setFocused(Node* node) {
    _focused = node;
    if (node) {
        showFrame();
    } else if (_frame) {
        _frame->setVisible(false);
        Node::markVisualChange();
    }
}

void FocusRing::clear() {
    _focused.reset();
    _heldKeys.clear();
    if (_frame) {
        _frame->unschedule(kFollowKey);
        _frame->removeFromParent();
        _frame.reset();
    }
}

void FocusRing::showFrame() {
    Scene* scene = Director::getInstance()->getCurrentScene();
    if (!scene) return;
    if (!_frame) {
        _frame = FocusFrame::create();
        if (!_frame) return;
    }
    // The running scene may have changed since the frame was made, so the frame moves over to the
    // current one.
    if (_frame->getParent() != scene) {
        _frame->removeFromParent();
        scene->addChild(_frame.get(), kFrameZ);
    }
    if (!_frame->isScheduled(kFollowKey))
        _frame->schedule([this](float dt) { follow(dt); }, kFollowKey);
    _frame->setVisible(true);
    // Places the ring right away instead of waiting for the scheduled call.
    follow(0);
}

void FocusRing::follow(float) {
    if (!_frame) return;
    Node* focused = getFocused();
    if (!focused) {
        // The item went away (its dialog closed, a button was disabled): no ring until the
        // next key finds a stop again.
        if (_frame->isVisible()) {
            _frame->setVisible(false);
            Node::markVisualChange();
        }
        return;
    }
    if (!_frame->isVisible()) _frame->setVisible(true);
    const Rect box = focused->getFocusBox();
    // The outside ring reaches 4 + 6 = 10 units past the box. Another stop overlapping that area,
    // such as a button 5 units away, makes the ring go inside.
    const float out = FocusFrame::kMargin + FocusFrame::kThickness;
    const Rect around(box.origin.x - out, box.origin.y - out, box.size.width + 2 * out,
                      box.size.height + 2 * out);
    bool crowded = false;
    std::vector<Node*> neighbours;
    if (Node* layer = frontLayer()) collectStops(layer, neighbours);
    for (Node* other : neighbours)
        if (other != focused && around.intersectsRect(other->getFocusBox())) crowded = true;
    _frame->fit(box, crowded);
}

// Returns null when nothing lies in the arrow's direction; there is no wrap-around. On equal cost
// the stop earlier in the list wins.
Node* FocusRing::moveInDirection(const std::vector<Node*>& stops, Node* from, KeyCode arrow) const {
    Vec2 c = centreOf(from);
    float dx = arrow == KeyCode::Right ? 1.0f : arrow == KeyCode::Left ? -1.0f : 0.0f;
    float dy = arrow == KeyCode::Up ? 1.0f : arrow == KeyCode::Down ? -1.0f : 0.0f;
    Node* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (Node* n : stops) {
        if (n == from) continue;
        Vec2 p = centreOf(n);
        float along = (p.x - c.x) * dx + (p.y - c.y) * dy;
        // Drops items behind the start or level with it, whose centres are no more than one unit
        // ahead.
        if (along <= 1) continue;
        // Sideways distance counts double in the cost. Going right from (0, 0), an item at (100,
        // 0) costs 100 and one at (60, 40) costs 60 + 80 = 140, so the first is chosen.
        float across = std::fabs((p.x - c.x) * dy - (p.y - c.y) * dx);
        // Straight ahead beats a little closer but far off to the side.
        float cost = along + 2 * across;
        if (cost < bestCost) {
            bestCost = cost;
            best = n;
        }
    }
    return best;
}

bool FocusRing::handleKey(KeyCode code, int modifiers, bool pressed) {
    // By the key alone: the modifier may be let go before the key.
    int key = static_cast<int>(code);
    if (!pressed) {
        // A release is kept from the listeners only if its press was used here, so they never see
        // half of a key stroke the ring took.
        auto it = _heldKeys.find(key);
        if (it == _heldKeys.end()) return false;
        _heldKeys.erase(it);
        return true;
    }
    if (code == KeyCode::Back || code == KeyCode::Unknown) return false;
    Node* layer = frontLayer();
    if (!layer) return false;
    // Holds a reference for the whole call, because the item's own key or activate handler may
    // remove it from the scene.
    RefPtr<Node> focused(getFocused());
    bool used = false;
    if (focused && focused->onFocusKey(code, modifiers)) {
        used = true;
    } else if (code == KeyCode::Tab && (modifiers & ~kModShift) == 0) {
        std::vector<Node*> list = stops(layer);
        if (!list.empty()) {
            auto it = std::find(list.begin(), list.end(), focused.get());
            long n = static_cast<long>(list.size());
            long i = it == list.end() ? -1 : static_cast<long>(it - list.begin());
            bool back = (modifiers & kModShift) != 0;
            if (i < 0) {
                i = back ? n - 1 : 0;
            } else {
                // Wraps at both ends: with 4 stops, Shift+Tab on index 0 gives (0 + 4 - 1) % 4 =
                // 3. Adding n first keeps the remainder from going negative.
                i = back ? (i + n - 1) % n : (i + 1) % n;
            }
            setFocused(list[static_cast<size_t>(i)]);
        }
        // Tab is used up even when the layer has no stops.
        used = true;
    } else if (modifiers == 0 &&
               (isArrow(code) || code == KeyCode::Enter || code == KeyCode::Space)) {
        std::vector<Node*> list = stops(layer);
        if (focused && isArrow(code)) {
            if (Node* next = moveInDirection(list, focused.get(), code)) setFocused(next);
            // The arrow counts as used even when no stop lies that way, so it does not leak to the
            // listeners.
            used = true;
        } else if (focused) {
            // Shows the ring before activating, since activation may take the item away.
            setFocused(focused.get());
            focused->onFocusActivate();
            used = true;
        } else if (!list.empty()) {
            // Nothing focused yet: the first arrow or Enter goes to the item that takes
            // the first focus (a board); arrows without one start the ring at the top.
            auto first = std::find_if(list.begin(), list.end(),
                                      [](Node* n) { return n->takesFirstFocus(); });
            if (first != list.end()) {
                RefPtr<Node> target(*first);
                setFocused(target.get());
                // The same key press is passed on to the newly focused item; its answer is ignored
                // because the focus move already used the key.
                target->onFocusKey(code, modifiers);
                // Without a first-focus item, Enter and Space stay unused and go on to the
                // listeners.
                used = true;
            } else if (isArrow(code)) {
                setFocused(list.front());
                used = true;
            }
        }
    }
    if (used) _heldKeys.insert(key);
    return used;
}

}  // namespace engine
