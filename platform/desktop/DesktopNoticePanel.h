// The desktop's notice, for what a phone would show instead (the rewarded video, a store
// page): the shared notice dialog in its usual layout.
#pragma once

#include <string>

#include "panels/NoticePanel.h"

class DesktopNoticePanel : public NoticePanel {
  public:
    // message is already localised. Null when the dialog cannot be built.
    static DesktopNoticePanel* create(const std::string& message);

  protected:
    DesktopNoticePanel() = default;
};
