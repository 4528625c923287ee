// Gallery pages: a full-screen paged view with the header drawn over it.
#include "app/gallery/GalleryPages.h"

#include <string>
#include <vector>

#include "app/gallery/GalleryKitPage.h"
#include "app/gallery/GalleryLabelsPage.h"
#include "app/gallery/GalleryPanelsPage.h"
#include "app/gallery/GalleryPlatformPage.h"
#include "app/gallery/GalleryWidgetArt.h"
#include "app/gallery/GalleryWidgetsPage.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/LabelMenuItem.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/PageView.h"

using namespace engine;

namespace {
// Turns an existing gallery scene into the first page of a paged view, adds five further pages and
// puts a title with two arrows on top. The titles are indexed by page number, so their order must
// match the order of the addPage calls in arrange. Page changes come back through the view's
// callback, which refreshes the header and lets the kit page show its toast.
const char* const kTitles[] = {"Nodes and actions", "Labels", "Widgets", "Kit", "Panels",
                               "Platform"};
}  // namespace

bool GalleryPages::arrange(Scene* scene) {
    // The widget art comes first because the pages created below draw on it, for instance for the
    // clock's digits.
    if (!GalleryWidgetArt::load()) return false;
    Size vs = Director::getInstance()->getVisibleSize();
    const float w = vs.width, h = vs.height;

    PageView* pages = PageView::create();
    pages->setContentSize(vs);
    pages->setName("gallery pages");
    // The first page keeps the first screen exactly where it was.
    Node* first = Node::create();
    first->setContentSize(vs);
    first->setName("page nodes");
    // The children are collected before any is moved, since moving one changes the list being
    // walked. The RefPtr keeps each node alive between leaving the scene and joining the page.
    std::vector<RefPtr<Node>> moved;
    // Nodes with a negative z-order and the title bar stay in the scene, so they do not scroll
    // with the pages.
    for (Node* child : scene->getChildren())
        if (child->getZOrder() >= 0 && child->getName() != "title bar") moved.emplace_back(child);
    for (const RefPtr<Node>& child : moved) {
        int z = child->getZOrder();
        child->removeFromParent(false);
        first->addChild(child.get(), z);
    }
    pages->addPage(first);
    GalleryLabelsPage* labels = GalleryLabelsPage::create(vs);
    GalleryWidgetsPage* widgets = GalleryWidgetsPage::create(vs);
    GalleryKitPage* kit = GalleryKitPage::create();
    GalleryPanelsPage* dialogs = GalleryPanelsPage::create();
    GalleryPlatformPage* platform = GalleryPlatformPage::create();
    if (!labels || !widgets || !kit || !dialogs || !platform) return false;
    labels->setName("page labels");
    widgets->setName("page widgets");
    pages->addPage(labels);
    pages->addPage(widgets);
    kit->setName("page kit");
    pages->addPage(kit);
    dialogs->setName("page panels");
    pages->addPage(dialogs);
    platform->setName("page platform");
    pages->addPage(platform);
    // The pages sit at z-order 0 and the header at 20, which keeps title and arrows above whatever
    // page is showing.
    scene->addChild(pages, 0);

    // The header: over the title bar, outside the pages.
    Label* title = Label::fromSystemFont(kTitles[0], "", 40);
    title->setPosition(0.5f * w, 0.965f * h);
    title->setName("page title");
    scene->addChild(title, 20);
    // Both arrows come from this one function. The target is worked out at the moment of the tap,
    // so it is relative to the page then showing.
    auto arrow = [pages](const char* text, int step) {
        Label* label = Label::fromSystemFont(text, "", 56);
        label->setTextColor(ColorRGBA(255, 224, 0, 255));
        return LabelMenuItem::create(
            label, [pages, step](Ref*) { pages->scrollToPage(pages->getCurrentPage() + step); });
    };
    LabelMenuItem* back = arrow("<", -1);
    LabelMenuItem* next = arrow(">", 1);
    back->setName("gallery previous");
    next->setName("gallery next");
    back->setPosition(0.07f * w, 0.965f * h);
    next->setPosition(0.93f * w, 0.965f * h);
    Menu* header = Menu::create(back, next);
    header->setName("header");
    scene->addChild(header, 20);
    // An arrow with no page beyond it greys out.
    auto follow = [pages, title, back, next]() {
        long page = pages->getCurrentPage();
        title->setString(kTitles[page]);
        back->setEnabled(page > 0);
        // With six pages, the right arrow is disabled at index 5. The cast keeps the comparison
        // between signed numbers.
        next->setEnabled(page + 1 < static_cast<long>(pages->getPageCount()));
    };
    // Called once directly so that title and arrows are right before the first page event.
    follow();
    pages->setCallback([follow, pages, kit](Ref*, PageView::EventType) {
        follow();
        // Index 3 is the kit page, after nodes, labels and widgets; inserting a page before it
        // means changing this number as well.
        if (pages->getCurrentPage() == 3) kit->pageShown();
    });
    return true;
}
