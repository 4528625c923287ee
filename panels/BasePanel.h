// The base of every dialog: a node over the whole running scene that dims what lies below,
// takes every touch, pops its body in and shrinks it away when it closes.
#pragma once

#include <functional>

#include "engine/core/ColorRGBA.h"
#include "engine/scene/Node.h"
#include "panels/ZonKeyBackListener.h"

// Every panel carries this tag; the back-key router finds showing panels by it.
constexpr int kPanelTag = 16716340;
// Panels sit on the running scene above its layer.
constexpr int kPanelZOrder = 900;
inline const engine::ColorRGBA kPanelDimColor{0, 0, 0, 180};
constexpr float kPanelAnimTime = 0.15f;
constexpr float kPanelClosedScale = 0.1f;
constexpr float kPanelOpenScale = 1.0f;

namespace engine {
class Sprite;
}

class BasePanel : public engine::Node, public ZonKeyBackListener {
  public:
    // The dimming layer and the tag; subclasses build their body after this.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onViewResized(const engine::Size& visible) override;

    // The area a dialog is laid out in: the visible area while taller than wide; otherwise
    // the portrait design's frame, which the panel shows centred and scaled to the height.
    static engine::Size frameSize();

    // Closes the panel.
    void onKeyBackHandle() override;
    // Adds the panel to the running scene and opens its body.
    virtual void showPanel();
    // Shrinks the body away, then runs the remove callback and leaves the scene. Nothing
    // happens without a body, or while the panel is already closing.
    virtual void removePanel();

    void setRemoveCallback(const std::function<void()>& callback) { _removeCallback = callback; }

    // True from the start of the close animation: a second tap or back key during the
    // animation must not run a dialog's callbacks a second time.
    bool isClosing() const { return _closing; }
    engine::Node* getContentNode() const { return _contentNode; }

  protected:
    BasePanel() = default;
    ~BasePanel() override = default;

    // Makes body the panel's body: centred across the visible area at heightFraction of its
    // height, added to the panel and stored as the content node. Returns body (null stays
    // null, and the caller's creation step fails).
    engine::Sprite* setBody(engine::Sprite* body, float heightFraction = 0.5f);
    // Places the dimming, the body and, wider than tall, the panel's own scale and position.
    void layoutPanel();
    // Lays out what the body holds for the screen's shape; runs before every fit (creation,
    // showing, each resize). A dialog too tall for a screen on its side lays itself out wide
    // there and answers true: it then grows to fill the screen's height instead of stopping
    // at its design size. The default keeps the phone's layout and answers false.
    virtual bool layoutBody(bool /*wide*/) { return false; }

    // The body, a child of the panel; the open and close animations scale it.
    engine::Node* _contentNode = nullptr;
    std::function<void()> _removeCallback;

  private:
    bool _closing = false;
    engine::Node* _dim = nullptr;
    float _bodyHeightFraction = 0.5f;
};
