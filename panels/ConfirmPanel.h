// The two-button dialog: a message with a confirm and a cancel button.
#pragma once

#include <functional>
#include <string>

#include "engine/draw/Label.h"
#include "panels/BasePanel.h"

namespace engine {
class Ref;
}

class ConfirmPanel : public BasePanel {
  public:
    // Both keys name button texts in the string table. Null when the dialog cannot be built.
    static ConfirmPanel* create(std::string confirmKey, std::string cancelKey);
    bool initPanel(std::string confirmKey, std::string cancelKey);

    // text is already localised. Nothing without a message label.
    void setMessage(std::string text);
    void setConfirmCallback(const std::function<void()>& callback) { _confirmCallback = callback; }
    void setCancelCallback(const std::function<void()>& callback) { _cancelCallback = callback; }

    void onConfirm(engine::Ref* sender);
    void onCancel(engine::Ref* sender);
    // The same as the cancel button.
    void onKeyBackHandle() override;

    engine::Label* getMessageLabel() const { return _messageLabel; }

  protected:
    ConfirmPanel() = default;
    ~ConfirmPanel() override = default;

  private:
    void close(const std::function<void()>& callback);

    std::function<void()> _confirmCallback;
    std::function<void()> _cancelCallback;
    engine::Label* _messageLabel = nullptr;  // a child of the body
};
