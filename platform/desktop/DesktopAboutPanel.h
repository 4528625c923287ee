// The desktop's about page, in the style of the game's settings board: the game's name and
// version, and the fonts and libraries that ship with it under their licences.
#pragma once

#include <vector>

#include "panels/BasePanel.h"
#include "platform/desktop/DesktopLicences.h"

namespace engine {
class Label;
class Node;
class Ref;
class Sprite;
}  // namespace engine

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
    // The phone's layout while taller than wide; wider than tall the list in two halves side
    // by side at a larger size, the OK button beside the name, so the body is short enough
    // to show the list readably.
    bool layoutBody(bool wide) override;

  private:
    struct ListRow {
        engine::Label* name = nullptr;
        engine::Label* term = nullptr;
    };
    void addLicenceList(const std::vector<DesktopLicence>& licences);

    // What the layout places; the body and the menu own them.
    engine::Sprite* _body = nullptr;
    engine::Size _picture;
    engine::Label* _title = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _version = nullptr;
    engine::Label* _heading = nullptr;
    engine::Node* _ok = nullptr;
    engine::Node* _close = nullptr;
    std::vector<ListRow> _list;
    // The list's size as the phone shows it, and its licences' wrapping width there.
    float _listSize = 0;
    float _termWidth = 0;
};
