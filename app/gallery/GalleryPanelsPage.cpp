// The panel page: its buttons, the dialogs they open and what the dialogs answer.
#include "app/gallery/GalleryPanelsPage.h"

#include <functional>
#include <new>
#include <vector>

#include "app/gallery/GalleryButtonGrid.h"
#include "engine/draw/Label.h"
#include "engine/headless/EventRecorder.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTextureManager.h"
#include "panels/ConfirmPanel.h"
#include "panels/GameOverPanel.h"
#include "panels/RandomColorPanel.h"
#include "panels/WaitingPanel.h"

using namespace engine;

namespace {

// The confirm dialog's frames and the sandglass live in the screens' atlases.
const char* const kAtlases[] = {"res/common", "res/common_btns", "res/tessel"};

}  // namespace

// Builds a page of buttons that open the game's dialogs, and shows each dialog's answer on one
// status line. init() lays out the button grid, the status label and a hidden waiting strip; each
// button's callback then creates a fresh panel, gives it callbacks and shows it. The answers and
// the waiting toggle all end in report(), which writes the label and records the same text for
// scripts. The page loads its atlases in the constructor and gives them back in the destructor, so
// they are there before init() builds anything.
GalleryPanelsPage* GalleryPanelsPage::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) GalleryPanelsPage());
}

GalleryPanelsPage::GalleryPanelsPage() {
    // The same list drives the destructor, so each atlas added here is removed once when the page
    // goes, even when init() fails halfway. An atlas added to the list needs both its .plist and
    // .png under the same base name.
    for (const char* atlas : kAtlases) {
        ZonTextureManager::getInstance()->addTextureByPlistFile(std::string(atlas) + ".plist",
                                                                std::string(atlas) + ".png");
    }
}

GalleryPanelsPage::~GalleryPanelsPage() {
    for (const char* atlas : kAtlases) {
        ZonTextureManager::getInstance()->removeTextureByPlistFile(std::string(atlas) + ".plist",
                                                                   std::string(atlas) + ".png");
    }
}

bool GalleryPanelsPage::init() {
    if (!Layer::init()) return false;
    Size vs = Director::getInstance()->getVisibleSize();
    const float w = vs.width, h = vs.height;
    setContentSize(vs);

    const std::vector<GalleryButton> entries = {
        {"Confirm", "panel confirm", [this] { showConfirm(); }},
        {"Lottery", "panel lottery", [this] { showLottery(); }},
        {"Black wins", "panel black wins", [this] { showResult("str_black_win"); }},
        {"White wins", "panel white wins", [this] { showResult("str_white_win"); }},
        {"Tie", "panel tie", [this] { showResult("str_tie"); }},
        {"Waiting", "panel waiting", [this] { toggleWaiting(); }},
    };
    Menu* menu = GalleryButtonGrid::create(entries, w, h);
    if (!menu) return false;
    addChild(menu, 2, "panel buttons");

    // report() writes to this label without a check, so it has to exist before a button can be
    // tapped.
    _status = ZonLabelUtils::createLabelWithFontSizeAndColor("Open a dialog", 30,
                                                             ColorRGBA(190, 200, 220, 255), "");
    _status->setPosition(0.5f * w, 0.47f * h);
    addChild(_status, 2, "panel status");

    // Under the buttons, so they still answer while the strip swallows every other touch.
    _waiting = WaitingPanel::createWithSize(w, 0.2f * 712);
    if (!_waiting) return false;
    _waiting->setPosition(0.5f * w, 0.3f * h);
    // Hidden at first, so the first tap on "Waiting" shows the strip and the second hides it
    // again.
    _waiting->setVisible(false);
    addChild(_waiting, 1, "panel waiting strip");
    return true;
}

void GalleryPanelsPage::showConfirm() {
    ConfirmPanel* panel = ConfirmPanel::create("str_continue", "str_renew");
    if (!panel) return;
    // The message is looked up by name here, while the two button captions above are handed over
    // as names.
    panel->setMessage(ZonTextManager::getInstance()->getStringByName("str_continue_game"));
    panel->setConfirmCallback([this] { report("confirm"); });
    panel->setCancelCallback([this] { report("cancel"); });
    panel->showPanel();
}

void GalleryPanelsPage::showLottery() {
    RandomColorPanel* panel = RandomColorPanel::create();
    if (!panel) return;
    // Result 1 means white moves first; every other value is reported as black first.
    panel->setRandomEndCallback([this](int result) {
        report(result == 1 ? "lottery: white first" : "lottery: black first");
    });
    panel->showPanel();
    // The draw is asked for half a second after the panel is shown, and its callback is already
    // set by then.
    panel->delayStartRandom(0.5f);
}

// One method serves all three outcomes: the key alone, such as "str_tie", decides the text. It
// goes to the panel as a key, with no lookup here.
void GalleryPanelsPage::showResult(const std::string& key) {
    GameOverPanel* panel = GameOverPanel::create();
    if (!panel) return;
    panel->setRestartCallback([this] { report("restart"); });
    panel->setGameOverStr(key);
    panel->showPanel();
}

void GalleryPanelsPage::toggleWaiting() {
    _waiting->setVisible(!_waiting->isShown());
    // Read after the flip, so the text names the new state: a hidden strip becomes shown and
    // reports "waiting shown".
    report(_waiting->isShown() ? "waiting shown" : "waiting hidden");
}

void GalleryPanelsPage::report(const std::string& text) {
    _status->setString(text);
    EventRecorder::instance().record("gallery", text);
}
