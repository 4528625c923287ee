// The desktop dialogs: which panel, which text, and what each answer does.
#include "platform/desktop/DesktopDialogs.h"

#include <new>

#include "engine/io/Log.h"
#include "engine/scene/Application.h"
#include "kit/ZonAdManager.h"
#include "kit/ZonSettings.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTextureManager.h"
#include "panels/ConfirmPanel.h"
#include "platform/desktop/DesktopAboutPanel.h"
#include "platform/desktop/DesktopNoticePanel.h"

namespace {

std::string textOf(const char* key) {
    return ZonTextManager::getInstance()->getStringByName(key);
}

// The confirm dialog, holding the common atlas it draws from so it opens over any scene.
class DesktopExitPanel : public ConfirmPanel {
  public:
    // Construction comes in two steps because initPanel can fail. Then release drops the
    // half-built panel, and its destructor gives the atlas back; on success autorelease passes on
    // the creator's reference, so callers must not release the panel themselves.
    static DesktopExitPanel* create() {
        auto* panel = new (std::nothrow) DesktopExitPanel();
        if (!panel) return nullptr;
        if (!panel->initPanel("str_ok", "str_cancel")) {
            panel->release();
            return nullptr;
        }
        panel->autorelease();
        return panel;
    }

  protected:
    // The atlas is loaded in the constructor because initPanel, which runs next, already builds
    // from its images. The destructor's removal has to name the same two files to balance it.
    DesktopExitPanel() {
        ZonTextureManager::getInstance()->addTextureByPlistFile("res/common.plist",
                                                                "res/common.png");
    }
    ~DesktopExitPanel() override {
        ZonTextureManager::getInstance()->removeTextureByPlistFile("res/common.plist",
                                                                   "res/common.png");
    }
};

}  // namespace

BasePanel* DesktopDialogs::showAbout() {
    DesktopAboutPanel* panel = DesktopAboutPanel::create();
    if (!panel) return nullptr;
    panel->showPanel();
    return panel;
}

BasePanel* DesktopDialogs::showExitView() {
    DesktopExitPanel* panel = DesktopExitPanel::create();
    if (!panel) return nullptr;
    panel->setMessage(textOf("str_quit_game"));
    // Just the confirming button gets an action here; cancelling runs no code of this class.
    panel->setConfirmCallback([] { quitGame(); });
    panel->showPanel();
    return panel;
}

BasePanel* DesktopDialogs::showRewardStandIn(DesktopAnswers::Reward reward) {
    // The notice tells the outcome in advance: Ok and Fail each add a second line, while None
    // leaves the first line alone.
    std::string message = textOf("str_ad_desktop");
    if (reward == DesktopAnswers::Reward::Ok) message += "\n" + textOf("str_ad_reward_yes");
    if (reward == DesktopAnswers::Reward::Fail) message += "\n" + textOf("str_ad_reward_no");
    DesktopNoticePanel* panel = DesktopNoticePanel::create(message);
    // Without a panel there is no closing to wait for, so no reward is reported either.
    if (!panel) return nullptr;
    // The answer comes once the notice is gone, as a phone's would once its video closes.
    panel->setClosedCallback([reward] {
        // None ends here without any call to rewardHandle, which lets a script play the case of an
        // advertisement that never answers.
        if (reward == DesktopAnswers::Reward::None) return;
        ZonAdManager::getInstance()->rewardHandle(reward == DesktopAnswers::Reward::Ok);
    });
    panel->showPanel();
    return panel;
}

BasePanel* DesktopDialogs::showPageUnavailable() {
    DesktopNoticePanel* panel = DesktopNoticePanel::create(textOf("str_page_unavailable"));
    if (!panel) return nullptr;
    panel->showPanel();
    return panel;
}

void DesktopDialogs::quitGame() {
    // The settings are written before the application is asked to end. A failed write is logged
    // and does not keep the player from leaving.
    if (!ZonSettings::store().flush())
        engine::log("platform: the settings could not be written before quitting");
    // With no application, as in a test, the flush is all that happens.
    if (engine::Application* app = engine::Application::getInstance()) app->quit();
}

bool DesktopDialogs::isWindowed() {
    engine::Application* app = engine::Application::getInstance();
    return app && !app->isHeadless();
}
