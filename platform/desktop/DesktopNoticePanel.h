// A short notice in the game's dialog style: a message on the wooden board and one OK
// button. The desktop uses it for what a phone would show instead (the rewarded video, a
// store page); the back key counts as OK.
#pragma once

#include <functional>
#include <string>

#include "engine/draw/Label.h"
#include "panels/BasePanel.h"

class DesktopNoticePanel : public BasePanel {
  public:
    // message is already localised. Null when the dialog cannot be built.
    static DesktopNoticePanel* create(const std::string& message);
    bool initPanel(const std::string& message);

    // Runs once the notice has closed (after its close animation), by OK or by back key.
    void setClosedCallback(const std::function<void()>& callback) { _closed = callback; }
    void onOk(engine::Ref* sender);
    void onKeyBackHandle() override;

    engine::Label* getMessageLabel() const { return _messageLabel; }

  protected:
    DesktopNoticePanel();
    ~DesktopNoticePanel() override;

  private:
    std::function<void()> _closed;
    engine::Label* _messageLabel = nullptr;  // a child of the body
};
