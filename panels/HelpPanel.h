// The help: three illustrated pages leafed through by swiping or by two arrows, with a text
// under the title for the page showing. Closing it the first time records that it was read.
#pragma once

#include <vector>

#include "engine/draw/Label.h"
#include "engine/widgets/PageView.h"
#include "panels/BasePanel.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine

class HelpPanel : public BasePanel {
  public:
    static HelpPanel* create();
    bool init() override;

    void onPageChanged(engine::Ref* sender, engine::PageView::EventType type);
    void onClose(engine::Ref* sender);
    void onLeft(engine::Ref* sender);
    void onRight(engine::Ref* sender);
    // The same as the close button.
    void onKeyBackHandle() override;

    engine::PageView* getPageView() const { return _pageView; }
    engine::Label* getTipsLabel() const { return _tipsLabel; }

  protected:
    HelpPanel();
    ~HelpPanel() override;

    // The phone's layout while taller than wide; wider than tall the pictures on the left
    // and the page's text beside them, so the body is short enough to show it readably.
    bool layoutBody(bool wide) override;

  private:
    engine::PageView* _pageView = nullptr;  // children of the body
    engine::Label* _tipsLabel = nullptr;
    // What the layout places; the body, the menu and the pages own them.
    engine::Sprite* _body = nullptr;
    engine::Size _picture;
    engine::Label* _title = nullptr;
    engine::Node* _close = nullptr;
    engine::Node* _left = nullptr;
    engine::Node* _right = nullptr;
    std::vector<engine::Node*> _pages;
    std::vector<engine::Node*> _pagePictures;
};
