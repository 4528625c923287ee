// The kit page: atlases held through the counted registry for as long as the page lives.
#include "app/gallery/GalleryKitPage.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "kit/GameLogic.h"
#include "kit/ZonButtonUtils.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonTextureManager.h"
#include "kit/ZonToastManager.h"
#include "match/Chess.h"
#include "match/FloatChess.h"

using namespace engine;

namespace {

// Shows the kit's button factories, labels and stones on one page, using the game's own atlases.
// The constructor registers the atlases in this list and the destructor removes the same ones, so
// the frames are requested before init builds anything that names them. The page is laid out in
// fractions of the visible size, with buttons at the top, language lines below them and stones
// near the bottom. The toast is separate and waits for pageShown.
const char* const kAtlases[] = {"res/common", "res/common_btns", "res/menu", "res/tessel",
                                "res/game_over"};

const ColorRGBA kWhite(255, 255, 255, 255);
const ColorRGBA kDarkGreen(20, 80, 30, 255);
const ColorRGBA kBlack(0, 0, 0, 255);

// A text of one language's string table, read straight from the table file.
std::string tableText(const std::string& suffix, const std::string& key) {
    ValueMap table;
    std::string path = FileUtils::instance().fullPath("strings/gameinfo_" + suffix + ".plist");
    // A failed lookup stays visible on the page instead of leaving a blank: an unreadable table
    // yields its suffix in brackets, such as "(ru)", and a missing key yields the key in brackets.
    if (path.empty() || !readPropertyList(path, table)) return "(" + suffix + ")";
    auto it = table.find(key);
    return it == table.end() ? "(" + key + ")" : it->second.toText();
}

// Shrinks a node to fit a cell, never enlarging it.
void fit(Node* node, float maxWidth, float maxHeight) {
    const Size& size = node->getContentSize();
    // An empty node has no ratio to compute, and dividing by its size would give an unusable
    // scale, so it keeps the scale it has.
    if (size.width <= 0 || size.height <= 0) return;
    // The tighter of the two limits wins. A 300 x 50 node in a 240 x 60 cell gets min(1, 0.8, 1.2)
    // = 0.8, while a node smaller than the cell in both directions stays at 1.
    node->setScale(std::min({1.0f, maxWidth / size.width, maxHeight / size.height}));
}

}  // namespace

GalleryKitPage* GalleryKitPage::create() {
    auto* page = new GalleryKitPage();
    if (page->init()) {
        page->autorelease();
        return page;
    }
    page->release();
    return nullptr;
}

// The atlases are requested here rather than in init, which pairs each request with a removal in
// the destructor even when init fails and create releases the page.
GalleryKitPage::GalleryKitPage() {
    for (const char* atlas : kAtlases) {
        ZonTextureManager::getInstance()->addTextureByPlistFile(std::string(atlas) + ".plist",
                                                                std::string(atlas) + ".png");
    }
}

// The names must be built exactly as in the constructor, because the plist and image paths
// identify what is given back. Both loops use kAtlases, so a new atlas needs adding only there.
GalleryKitPage::~GalleryKitPage() {
    for (const char* atlas : kAtlases) {
        ZonTextureManager::getInstance()->removeTextureByPlistFile(std::string(atlas) + ".plist",
                                                                   std::string(atlas) + ".png");
    }
}

// The three sections do not depend on one another. They share the width and height passed in and
// keep to separate bands of the page.
bool GalleryKitPage::init() {
    if (!Layer::init()) return false;
    Size vs = Director::getInstance()->getVisibleSize();
    const float w = vs.width, h = vs.height;
    setContentSize(vs);
    addButtons(w, h);
    addLabels(w, h);
    addStones(w, h);
    return true;
}

// GalleryPages calls this from its page view callback when the current page is this one. It is not
// part of init, since the page is built while another page is on screen and the toast would be
// gone before the user arrived.
void GalleryKitPage::pageShown() {
    Size vs = Director::getInstance()->getVisibleSize();
    ZonToastManager::showToast("A toast: it goes by itself after a few seconds",
                               Vec2(0.5f * vs.width, 0.055f * vs.height), 4.0f);
}

// Pairs each factory's name with a function that makes its product, then places the products three
// to a row with the name underneath. To show another factory, add an entry to the table; its cell
// follows from its index.
void GalleryKitPage::addButtons(float w, float h) {
    struct Product {
        const char* caption;
        // The common return type Node* lets factories with different product types share one
        // table. The loop below finds out again which products are menu items.
        std::function<Node*()> make;
    };
    const Vec2 centre(0.5f, 0.5f);
    // Several entries capture centre by reference. That is sound because they are called in the
    // loop below, before this method returns, so they must not be stored for later use.
    const std::vector<Product> products = {
        {"createFlashBtn",
         [] {
             return ZonButtonUtils::createFlashBtn("btn_game_op.png", "btn_game_op_light.png",
                                                   "btn_game_op_dis.png");
         }},
        {"createFlashBtnWithLabel",
         [&] {
             return ZonButtonUtils::createFlashBtnWithLabel(
                 "green_btn_bg.png", "green_btn_glow.png", "OK", 40, kWhite, 2, kDarkGreen, centre);
         }},
        {"createIconFlashBtnWithLabel",
         [&] {
             return ZonButtonUtils::createIconFlashBtnWithLabel(
                 "btn_game_over.png", "btn_game_over_glow.png", "icon_home.png", "Home", 24, kWhite,
                 2, kBlack, Vec2(0.5f, 0.12f));
         }},
        {"createLabelBtn",
         [] {
             return ZonButtonUtils::createLabelBtn("Label button", 36, ColorRGBA(255, 220, 90, 255),
                                                   2, kBlack);
         }},
        {"createIconBtn",
         [] { return ZonButtonUtils::createIconBtn("btn_sound_on.png", "btn_sound_off.png", ""); }},
        {"createIconBtnWithLabel",
         [&] {
             return ZonButtonUtils::createIconBtnWithLabel("btn_prompt_green.png",
                                                           "btn_prompt_yellow.png", "Yes", 36,
                                                           kWhite, 2, kBlack, centre);
         }},
        {"createScaleBtn", [] { return ZonButtonUtils::createScaleBtn("btn_close.png", ""); }},
        {"createScaleBtnWithLabel",
         [&] {
             return ZonButtonUtils::createScaleBtnWithLabel("btn_prompt_yellow.png", "Play", 36,
                                                            kWhite, 2, kBlack, centre);
         }},
        {"createScaleBtnWithColor",
         [] {
             return ZonButtonUtils::createScaleBtnWithColor(
                 "bottom_btn_green.png", ColorRGB(255, 170, 90), ColorRGB(120, 120, 120));
         }},
        {"createScaleBtnWithColorAndLabel",
         [&] {
             return ZonButtonUtils::createScaleBtnWithColorAndLabel("btn_prompt_green.png",
                                                                    ColorRGB(120, 190, 255), "Tint",
                                                                    36, kWhite, 2, kBlack, centre);
         }},
        {"create9SpriteBtn",
         [] {
             return ZonButtonUtils::create9SpriteBtn(
                 "btn_prompt_green.png", Size(200, 60), ColorRGB(255, 255, 255),
                 ColorRGB(200, 200, 200), ColorRGB(110, 110, 110));
         }},
        {"create9SpriteBtnWithLabel",
         [&] {
             return ZonButtonUtils::create9SpriteBtnWithLabel(
                 "btn_prompt_yellow.png", Size(210, 100), ColorRGB(255, 255, 255),
                 ColorRGB(220, 220, 220), "Nine", 36, kWhite, 2, kBlack, centre);
         }},
        {"GameLogic::createFlashLabelBtn",
         [] {
             return GameLogic::createFlashLabelBtn("menu_btn.png", "menu_btn_glow.png",
                                                   "str_continue", kWhite, 2,
                                                   ColorRGBA(30, 90, 30, 255), "");
         }},
        {"GameLogic::createScale9Spite",
         [] {
             return GameLogic::createScale9Spite("prompt_bg.png", Size(200, 96),
                                                 ColorRGB(255, 225, 190));
         }},
    };

    Menu* menu = Menu::create();
    // With the menu at the page's origin, a position means the same for an item inside it as for a
    // node placed directly on the page.
    menu->setPosition(0, 0);
    const float columns[3] = {0.18f * w, 0.5f * w, 0.82f * w};
    const float cellWidth = 0.3f * w, cellHeight = 0.075f * h;
    for (size_t i = 0; i < products.size(); ++i) {
        const float x = columns[i % 3];
        // The index is divided as an integer before the cast, which gives the row. The last of the
        // 14 entries, index 13, lands in row 4 and the middle column at 0.875 - 0.42 = 0.455 h,
        // still above the first language line at 0.385 h.
        const float y = (0.875f - 0.105f * static_cast<float>(i / 3)) * h;
        Node* product = products[i].make();
        // A factory that returns null leaves its cell empty, without a caption. The remaining
        // products keep their places because these come from the index and not from a running
        // position.
        if (!product) continue;
        fit(product, cellWidth, cellHeight);
        product->setAnchorPoint(Vec2(0.5f, 0.5f));
        product->setPosition(x, y);
        // Products that are menu items go into the menu, and others, such as a plain background
        // sprite, go straight onto the page. The dynamic cast decides, so the table needs no flag
        // for it.
        if (auto* item = dynamic_cast<MenuItem*>(product)) {
            menu->addChild(item);
        } else {
            addChild(product);
        }
        Label* caption = ZonLabelUtils::createLabelWithFontSizeAndColor(
            products[i].caption, 16, ColorRGBA(190, 200, 220, 255), "");
        // The limit of 0.32 w equals the distance between two columns, so even the longest caption
        // cannot run into its neighbour.
        fit(caption, cellWidth + 0.02f * w, 0.03f * h);
        caption->setAnchorPoint(Vec2(0.5f, 0.5f));
        caption->setPosition(x, y - 0.048f * h);
        addChild(caption);
    }
    addChild(menu, 1, "kit buttons");
}

// Reads the same two strings from each language's table, so four languages stand side by side
// whatever language the game is set to.
void GalleryKitPage::addLabels(float w, float h) {
    struct Line {
        const char* suffix;
        const char* fontFile;
        const char* language;
    };
    // Chinese with the Chinese face; the others with the language's default, Arabic joined
    // right to left by its own system face.
    const Line lines[] = {
        {"zh", "fonts/font_fzcyt.ttf", "zh"}, {"en", "", "en"}, {"ru", "", "ru"}, {"ar", "", "ar"}};
    for (int i = 0; i < 4; ++i) {
        std::string text = tableText(lines[i].suffix, "str_continue_game") + "  ·  " +
                           tableText(lines[i].suffix, "str_waiting");
        Label* label = ZonLabelUtils::createLabelWithSizeColorAndOutline(
            text, 34, ColorRGBA(250, 240, 210, 255), 1, ColorRGBA(60, 40, 20, 255),
            lines[i].fontFile);
        // The language is set before the label is measured, because it can change the face and
        // with it the width that fit works from.
        label->setLanguage(lines[i].language);
        fit(label, 0.94f * w, 0.04f * h);
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Lines are 0.045 h apart and at most 0.04 h high, so they do not overlap; the fourth is
        // centred at 0.25 h.
        label->setPosition(0.5f * w, (0.385f - 0.045f * static_cast<float>(i)) * h);
        addChild(label, 0, std::string("label ") + lines[i].suffix);
    }
}

// Lines up stones in different states on a board-coloured plate. The stones have a higher z-order
// than the plate, so they are drawn over it.
void GalleryKitPage::addStones(float w, float h) {
    auto* plate = ColorLayer::create(ColorRGBA(222, 184, 122, 255), 0.84f * w, 0.11f * h);
    plate->setPosition(0.08f * w, 0.1f * h);
    addChild(plate, 0, "stone plate");
    // The middle of the plate: 0.1 h plus half of its 0.11 h height.
    const float y = 0.155f * h;
    Chess* black = Chess::create();
    black->setPosition(0.2f * w, y);
    addChild(black, 1, "stone last move");
    black->showSelect(true);

    Chess* white = Chess::create();
    // Colour 1 is white; the stones that skip this call keep the colour they are created with.
    white->setChessColor(1);
    white->setPosition(0.36f * w, y);
    addChild(white, 1, "stone white");

    Chess* winner = Chess::create();
    winner->setChessColor(1);
    winner->setPosition(0.52f * w, y);
    addChild(winner, 1, "stone winning");
    // This stone carries the last-move marker and the winning pulse together, so the page also
    // shows how the two look when combined.
    winner->showSelect(true);
    winner->showWinState();

    FloatChess* floating = FloatChess::create();
    floating->setPosition(0.72f * w, y);
    addChild(floating, 1, "floating stone");

    FloatChess* floatingWhite = FloatChess::create();
    floatingWhite->setChessColor(1);
    floatingWhite->setPosition(0.84f * w, y);
    addChild(floatingWhite, 1, "floating white stone");
}
