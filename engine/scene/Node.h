// The scene-graph node: children in z-order, transform, colour and opacity, the stage
// lifecycle, and shortcuts to the scheduler and the action manager.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/ColorRGB.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Action;
class JsonWriter;
class Renderer;
class Touch;

class Node : public Ref {
  public:
    static Node* create();
    // The creation step; subclasses build their content here and return false on failure.
    virtual bool init();

    // Children. A parent retains its children; draw order is lower z first, then arrival.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // Cleanup stops the node's actions and callbacks (and its children's) as it goes.
    void removeFromParent(bool cleanup = true);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    virtual void setZOrder(int z);
    int getZOrder() const { return _localZOrder; }
    uint64_t getArrival() const { return _arrival; }
    // Children in draw order (sorts lazily).
    const std::vector<Node*>& getSortedChildren();

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }

    // Geometry, in the parent's coordinates (design units, y up).
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    // Anchor as a fraction of the content size: the point that sits at the position.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorOffset() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Degrees, clockwise on screen.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }
    // Visible itself and every ancestor visible: whether the node can show at all.
    bool isShownInTree() const;

    // Colour and opacity. A node shares both with its children (they show multiplied by it)
    // unless sharing is switched off on it.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _opacity; }
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const ColorRGB& color);
    const ColorRGB& getColor() const { return _color; }
    ColorRGB getDisplayedColor() const;
    void setShareOpacity(bool on);
    void setShareColor(bool on);
    bool sharesOpacity() const { return _shareOpacity; }
    bool sharesColor() const { return _shareColor; }

    // Transforms and conversions. "World" is the current scene's coordinate system.
    const AffineTransform& localToParent() const;
    AffineTransform localToWorld() const;
    AffineTransform worldToLocal() const;
    Vec2 toLocal(const Vec2& worldPoint) const;
    Vec2 toWorld(const Vec2& nodePoint) const;
    // The same, relative to the anchor point.
    Vec2 toLocalAnchored(const Vec2& worldPoint) const;
    Vec2 toWorldAnchored(const Vec2& nodePoint) const;
    Vec2 touchToLocal(const Touch* touch) const;
    // The content rectangle in the parent's coordinates (the box around it when rotated).
    Rect getBoundingBox() const;
    // The content rectangle in world coordinates (the box around it when rotated).
    Rect getWorldBoundingBox() const;

    // Stage lifecycle. Overrides call the base first in onEnter and last in onExit.
    virtual void onEnter();
    virtual void onExit();
    // The view's visible size changed while this node is in the running scene (design
    // units); a screen that places its nodes by that size places them again here.
    virtual void onViewResized(const Size& /*visible*/) {}
    // Stops actions and scheduled callbacks of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return _running; }
    // The scene this node belongs to, or null.
    Node* getSceneNode();

    // Scheduling. Callbacks of a node wait while it is off the stage.
    virtual void update(float dt);
    void startUpdates();
    void stopUpdates();
    void schedule(const std::function<void(float)>& callback, float interval,
                  const std::string& key);
    void schedule(const std::function<void(float)>& callback, const std::string& key) {
        schedule(callback, 0, key);
    }
    // repeat + 1 calls in all, the first after delay seconds.
    void schedule(const std::function<void(float)>& callback, float interval, unsigned repeat,
                  float delay, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay,
                      const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAll();
    // Member-function forms: schedule(&GameLayer::gameLoop, 0.1f).
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0) {
        T* self = static_cast<T*>(this);
        schedule([self, method](float dt) { (self->*method)(dt); }, interval, methodKey(method));
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce([self, method](float dt) { (self->*method)(dt); }, delay, methodKey(method));
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        unschedule(methodKey(method));
    }

    // Actions. The node retains a running action until it ends or is stopped.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getActionCount() const;

    // Drawing. visit walks the subtree in draw order; draw emits this node's own quads.
    // Virtual so that containers can wrap their subtree (a scrolling view clips it).
    virtual void visit(Renderer& renderer, const AffineTransform& parentToView,
                       uint8_t parentOpacity, const ColorRGB& parentColor);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToView, uint8_t opacity,
                      const ColorRGB& color);

    // Keyboard focus (the focus ring in widgets/FocusRing): a focusable node is a stop of the
    // ring; Enter on it runs onFocusActivate, which does what a tap does. A node that takes
    // keys of its own while focused (a board's cursor) answers them in onFocusKey, and one
    // that takes the first focus gets the first arrow or Enter pressed on its screen.
    virtual bool isFocusable() const { return false; }
    virtual bool takesFirstFocus() const { return false; }
    virtual void onFocusActivate() {}
    virtual bool onFocusKey(KeyCode /*code*/, int /*modifiers*/) { return false; }
    // Where the ring is drawn and arrows measure from: the world box of what the node shows.
    virtual Rect getFocusBox() const { return getWorldBoundingBox(); }

    // For the headless dump and the `press` selector. Labels fill text, sprites frame/image.
    virtual std::string describedText() const { return std::string(); }
    virtual std::string describedFrame() const { return std::string(); }
    virtual std::string describedImage() const { return std::string(); }
    // Extra fields a subclass adds to its dump object (a menu item's enabled state, ...).
    virtual void dumpExtraFields(JsonWriter& writer) const;

    // What changed on screen since the last take: the whole screen, a few boxes (world
    // units) that are all that needs drawing again, or nothing. The window skips frames in
    // which nothing changed and draws only the boxes where a few did. A node added over
    // everything else on the scene (a dialog with its dimming) is onTop: what lies under it
    // is as it was, so its subtree drawn over the kept picture gives the pixels the whole
    // screen drawn again would (the boxes are then drawn again as usual).
    struct VisualChanges {
        bool whole = false;
        std::vector<Rect> boxes;
        RefPtr<Node> onTop;
        bool any() const { return whole || !boxes.empty() || onTop; }
    };
    static VisualChanges takeVisualChanges();
    // Whether anything changed; clears the changes as takeVisualChanges does.
    static bool takeVisualChange() { return takeVisualChanges().any(); }
    // Whether a change waits to be drawn (without taking it).
    static bool hasVisualChange() {
        return s_visualChange || !s_changedBoxes.empty() || s_addedOnTop;
    }
    // Something changed whose extent nobody knows: the whole screen is drawn again.
    static void markVisualChange() { s_visualChange = true; }
    // A boxed change beyond this many boxes draws the whole screen instead.
    static constexpr size_t kMaxChangedBoxes = 16;
    // The world box of what this node's own draw() puts on the screen (not its children's).
    Rect getDrawnBox() const;

  protected:
    Node();
    ~Node() override;
    // A change under a hidden node shows nowhere, so it asks for no redraw: an animation
    // left running in a hidden panel must not keep a still screen drawing.
    // A change in a subtree just added on top is drawn with it.
    void visualChanged() {
        if (_running && isShownInTree() && !isUnderAddedOnTop()) s_visualChange = true;
    }
    // A change of this node's own drawing that moves nothing else (no child, no neighbour):
    // only the box it was drawn in (before, from getDrawnBox() taken before the change) and
    // the box it draws in now need drawing again. Anything else is a visualChanged().
    void ownDrawingChanged(const Rect& before);
    // Around a change of placement or tint: placementBoxed takes the box drawn before when
    // the change can be told by boxes (see drawsOnlyInItsRect); placementChanged then asks
    // for those boxes, or for the whole screen when it could not.
    bool placementBoxed(Rect& before) const;
    void placementChanged(bool boxed, const Rect& before);
    // A change that shows only within what this node's subtree draws (a menu item's pictures
    // switched for its disabled look): those boxes, or the whole screen when they cannot be
    // told.
    void subtreeChanged();
    // Where draw() puts its quads, in node coordinates: the content rectangle, unless a
    // subclass draws outside it and says so here.
    virtual Rect ownDrawingRect() const;
    // True for a kind of node whose draw() paints nothing outside ownDrawingRect(). Such a
    // node that moves, scales, turns or changes its opacity or colour shows the change only
    // in its old and new boxes (the winning stones' pulse under the result panel), so that
    // is all that is drawn again; with children, the boxes of its whole subtree, when every
    // node in it is of a kind that says where it draws (the result panel's body growing
    // in). The same boxes serve a subtree shown, hidden, added or taken off (a stone put on
    // the board). Unknown kinds redraw everything.
    virtual bool drawsOnlyInItsRect() const { return false; }
    // True for a kind of node whose draw() paints nothing at all and whose visit() is the
    // plain one (a plain node, a menu, a menu item: only their children show).
    virtual bool drawsNothingOfItsOwn() const;
    // Sets the content size without asking for a redraw; the caller asks for the right one.
    // True when the size changed.
    bool resizeContent(const Size& size);

  private:
    template <class M>
    static std::string methodKey(M method) {
        char buffer[sizeof(M)];
        std::memcpy(buffer, &method, sizeof(M));
        std::string key = "method:";
        static const char* hex = "0123456789abcdef";
        for (char c : buffer) {
            key += hex[(static_cast<unsigned char>(c) >> 4) & 15];
            key += hex[static_cast<unsigned char>(c) & 15];
        }
        return key;
    }
    void insertChild(Node* child, int z);
    // The world box of everything the shown subtree draws; false when it draws nothing, when
    // a node in it cannot say where it draws, or when it is too large to be worth walking on
    // every change.
    bool subtreeDrawnBox(Rect& out) const;
    // Whether this node lies in the subtree of the node added on top this frame.
    bool isUnderAddedOnTop() const;
    bool isUnder(const Node* root) const;
    // Brings a child just added to this shown node onto the stage and asks for the boxes its
    // subtree draws in (the whole screen when they cannot be told).
    void enterBoxed(Node* child);
    // Asks for the boxes a change was drawn in before and is drawn in now.
    void askBoxes(const Rect& before, const Rect& now) const;
    void detachChild(size_t index, bool cleanup);

    static bool s_visualChange;
    static std::vector<Rect> s_changedBoxes;
    // The node added on top of the scene since the last take (retained).
    static Node* s_addedOnTop;
    // The subtree entering or leaving the stage whose boxes are asked for instead of the
    // whole screen (its onEnter and onExit then ask for nothing more).
    static Node* s_boxedSubtree;
    static uint64_t s_arrivalCounter;

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    bool _childrenSorted = true;
    int _localZOrder = 0;
    uint64_t _arrival = 0;
    int _tag = -1;
    std::string _name;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    bool _visible = true;
    uint8_t _opacity = 255;
    ColorRGB _color;
    bool _shareOpacity = true;
    bool _shareColor = true;

    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;
    bool _running = false;
};

}  // namespace engine
