// The help: three illustrated pages leafed through by swiping or by two arrows, with a text
// under the title for the page showing. Closing it the first time records that it was read.
#pragma once

#include "engine/draw/Label.h"
#include "engine/widgets/PageView.h"
#include "panels/BasePanel.h"

namespace engine {
class Ref;
}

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

  private:
    engine::PageView* _pageView = nullptr;  // children of the body
    engine::Label* _tipsLabel = nullptr;
};
