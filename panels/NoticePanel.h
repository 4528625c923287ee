// A short notice in the game's dialog style: a message on the wooden board and one OK
// button; the back key counts as OK. The desktop's notices and the second copy's "already
// open" screen are made of it, each as a type of its own (the scene dumps name them).
#pragma once

#include <functional>
#include <string>

#include "engine/draw/Label.h"
#include "panels/BasePanel.h"

class NoticePanel : public BasePanel {
  public:
    // How the message sits on the board, as fractions of the board's width, and the names
    // the message and the button are found by (none when empty).
    struct Layout {
        float fontSize = 0.06f;
        float width = 0.8f;
        std::string messageName;
        std::string okName;
    };

    // message is already localised. False when the dialog cannot be built.
    bool initNotice(const std::string& message, const Layout& layout);

    // Runs once the notice has closed (after its close animation), by OK or by back key.
    void setClosedCallback(const std::function<void()>& callback) { _closed = callback; }
    void onOk(engine::Ref* sender);
    void onKeyBackHandle() override;

    engine::Label* getMessageLabel() const { return _messageLabel; }

  protected:
    NoticePanel();
    ~NoticePanel() override;

    // Initialises a new panel of type T and hands it to the autorelease pool; null (and the
    // panel released) when it cannot be built.
    template <class T>
    static T* finishNotice(T* panel, const std::string& message, const Layout& layout) {
        if (!panel) return nullptr;
        if (!panel->initNotice(message, layout)) {
            panel->release();
            return nullptr;
        }
        panel->autorelease();
        return panel;
    }

  private:
    std::function<void()> _closed;
    engine::Label* _messageLabel = nullptr;  // a child of the body
};
