// The desktop's about page, in the style of the game's settings board: the game's name and
// version, and the fonts and libraries that ship with it under their licences.
#pragma once

#include <vector>

#include "panels/BasePanel.h"
#include "platform/desktop/DesktopLicences.h"

namespace engine {
class Ref;
}

class DesktopAboutPanel : public BasePanel {
  public:
    // The licences come from the resource LICENSES.md.
    static DesktopAboutPanel* create();
    static DesktopAboutPanel* createWithLicences(const std::vector<DesktopLicence>& licences);
    bool initPanel(const std::vector<DesktopLicence>& licences);

    // The close button and the OK button; the back key does the same.
    void onClose(engine::Ref* sender);
    void onKeyBackHandle() override;

  protected:
    DesktopAboutPanel();
    ~DesktopAboutPanel() override;
};
