/*
 * Builds the notice by handing a new panel, the message and a default Layout to the shared
 * finishNotice.
 */
#include "platform/desktop/DesktopNoticePanel.h"

#include <new>

DesktopNoticePanel* DesktopNoticePanel::create(const std::string& message) {
    return finishNotice(new (std::nothrow) DesktopNoticePanel(), message, Layout());
}
