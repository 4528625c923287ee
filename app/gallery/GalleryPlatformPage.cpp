// The platform page: its buttons and the advertisement status line.
#include "app/gallery/GalleryPlatformPage.h"

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "app/gallery/GalleryButtonGrid.h"
#include "engine/draw/Label.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "kit/PlatformHandler.h"
#include "kit/ZonAdManager.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonTextureManager.h"

using namespace engine;

// Builds a page of buttons that call the platform side, and shows the advertisement state beneath
// them. The buttons return nothing to the page; the reward's outcome comes back through
// ZonAdManager, which calls dataChangedHandle() on its listeners. The page listens only between
// onEnter() and onExit(), and by then init() has made the label the handler writes to. The button
// atlas is held from constructor to destructor.
GalleryPlatformPage* GalleryPlatformPage::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) GalleryPlatformPage());
}

GalleryPlatformPage::GalleryPlatformPage() {
    ZonTextureManager::getInstance()->addTextureByPlistFile("res/common_btns.plist",
                                                            "res/common_btns.png");
}

GalleryPlatformPage::~GalleryPlatformPage() {
    ZonTextureManager::getInstance()->removeTextureByPlistFile("res/common_btns.plist",
                                                               "res/common_btns.png");
}

bool GalleryPlatformPage::init() {
    if (!Layer::init()) return false;
    Size vs = Director::getInstance()->getVisibleSize();
    const float w = vs.width, h = vs.height;
    setContentSize(vs);

    // None of these callbacks captures the page, so an answer cannot be written from here; the
    // status line changes only when the advertisement state does.
    const std::vector<GalleryButton> entries = {
        {"About", "platform about", [] { PlatformHandler::showAbout(); }},
        {"Exit view", "platform exit", [] { PlatformHandler::showExitView(); }},
        {"Reward video", "platform reward",
         [] {
             // The game screen's way: say what the reward is for, then ask for the video.
             ZonAdManager::getInstance()->setRewardTag(18);
             // The tag must be set before this call, so that the request and any answer to it find
             // 18 in the manager.
             PlatformHandler::showRewardAd();
         }},
        {"Interstitial", "platform interstitial", [] { PlatformHandler::showInterstitialAd(); }},
        {"Rate", "platform rate", [] { PlatformHandler::rateGame(); }},
        {"More games", "platform more", [] { PlatformHandler::showMoreGame(); }},
    };
    Menu* menu = GalleryButtonGrid::create(entries, w, h);
    if (!menu) return false;
    addChild(menu, 2, "platform buttons");

    // Stays blank until the first change arrives after the page has entered.
    _status =
        ZonLabelUtils::createLabelWithFontSizeAndColor("", 30, ColorRGBA(190, 200, 220, 255), "");
    _status->setPosition(0.5f * w, 0.42f * h);
    addChild(_status, 2, "platform status");
    return true;
}

void GalleryPlatformPage::onEnter() {
    Layer::onEnter();
    // Paired with the removal in onExit(): the manager is given a plain pointer to this page,
    // which must not stay registered once the page has left.
    ZonAdManager::getInstance()->addAListener(this);
}

void GalleryPlatformPage::onExit() {
    ZonAdManager::getInstance()->removeAListener(this);
    Layer::onExit();
}

// The type is ignored: whatever changed, the whole line is rebuilt from the manager's current
// values. With result 1 and tag 18 it reads "reward: earned, tag 18"; -1 gives "not earned" and
// anything else "none pending".
void GalleryPlatformPage::dataChangedHandle(int) {
    ZonAdManager* ads = ZonAdManager::getInstance();
    const int result = ads->getRewardResult();
    _status->setString(std::string("reward: ") +
                       (result == 1    ? "earned"
                        : result == -1 ? "not earned"
                                       : "none pending") +
                       ", tag " + std::to_string(ads->getRewardTag()));
}
