// The label and button factories and the toasts, on a tiny atlas of button frames: the
// language's font choice and scale, every press style, the tagged button labels, and a
// toast's wrapping, box and timer on the virtual clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/NineSliceSprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Language.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/LabelMenuItem.h"
#include "kit/GameLogic.h"
#include "kit/MessageToast.h"
#include "kit/ZonButtonUtils.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonToastManager.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/io/LogCapture.h"
#include "tests/engine/io/TempDir.h"
#include "tests/kit/TinyAtlas.h"

using engine::Label;

namespace {

// This font has to be installed on the machine that runs the tests; symlink() in SetUp doesn't
// check that its target exists.
const char* const kLatinFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// Gives each test its own scratch resource tree: an atlas of five button frames, two font names,
// and an English string table holding str_ok. The search path points there for the length of the
// test.
class ZonFactoriesTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(
            writeTinyAtlas(dir.path(), "buttons",
                           {"btn.png", "btn_glow.png", "btn_dis.png", "btn_down.png", "icon.png"}));
        // Loaded through its path in the scratch folder, because the search path isn't switched to
        // that folder until later in this method.
        ASSERT_TRUE(
            engine::SpriteFrameCache::instance().addFrameFile(dir.file("res/buttons.plist")));
        // Both font names of the game point at one Latin face here; the tests look at which
        // file a label asks for, not at the glyphs.
        ASSERT_TRUE(engine::FileUtils::makeDirectories(dir.file("fonts")));
        ASSERT_EQ(symlink(kLatinFont, dir.file("fonts/arial.ttf").c_str()), 0);
        ASSERT_EQ(symlink(kLatinFont, dir.file("fonts/font_fzcyt.ttf").c_str()), 0);
        // The button and toast tests look up str_ok and expect the text OK.
        dir.write("strings/gameinfo_en.plist",
                  "<plist><dict><key>str_ok</key><string>OK</string></dict></plist>");
        // FileUtils is shared by the whole process, so the old paths are kept for TearDown to put
        // back.
        _oldPaths = engine::FileUtils::instance().searchPaths();
        engine::FileUtils::instance().setSearchPaths({dir.path()});
        useLanguage("en");
    }
    // Undoes SetUp from the end backwards, with the engine fixture last, so that the text manager
    // and the text renderer go while the engine is still up, and no language override or search
    // path carries over to the next test.
    void TearDown() override {
        ZonTextManager::releaseInstance();
        Label::releaseTextRenderer();
        engine::setLanguageOverride("");
        engine::FileUtils::instance().setSearchPaths(_oldPaths);
        EngineFixture::TearDown();
    }
    // The override alone would leave an already loaded string table in place; releasing the
    // manager makes the next use load it again under the new language.
    static void useLanguage(const char* code) {
        engine::setLanguageOverride(code);
        ZonTextManager::releaseInstance();
    }
    // Gives null when the item has no child with the label tag, which the tests use to check that
    // a button without text has no label.
    static engine::Node* labelOf(engine::Node* item) {
        return item->getChildByTag(zonButtonLabelTag);
    }

    TempDir dir;

  private:
    std::vector<std::string> _oldPaths;
};

TEST_F(ZonFactoriesTest, LabelsTakeTheLanguagesFontAndScale) {
    // Size is what the label must report after 40 was asked for and the language's scale applied:
    // 40 * 0.95 = 38, 40 * 0.92 = 36.8, or 40 where there is no scaling.
    struct Row {
        const char* language;
        const char* fontFile;  // given to the factory
        Label::Kind kind;
        const char* usedFont;  // for TTF labels
        float size;
    };
    // The rows cover the ways a font is chosen. For ja the system font wins even over a given
    // file, while pl takes the given file and falls back to the system font without one. With no
    // file given, zh, en and sv get a font file by language and de gets the system font.
    const Row rows[] = {
        {"ja", "fonts/arial.ttf", Label::Kind::SystemFont, "", 38},
        {"zh", "", Label::Kind::TTF, "fonts/font_fzcyt.ttf", 40},
        {"pl", "", Label::Kind::SystemFont, "", 40},
        {"pl", "fonts/arial.ttf", Label::Kind::TTF, "fonts/arial.ttf", 40},
        {"en", "", Label::Kind::TTF, "fonts/arial.ttf", 38},
        {"sv", "", Label::Kind::TTF, "fonts/arial.ttf", 38},
        {"de", "", Label::Kind::SystemFont, "", 36.8f},
    };
    for (const Row& row : rows) {
        useLanguage(row.language);
        Label* label = ZonLabelUtils::createLabelWithFontSizeAndColor(
            "Tessel", 40, engine::ColorRGBA(10, 20, 30, 255), row.fontFile);
        ASSERT_NE(label, nullptr) << row.language;
        EXPECT_EQ(label->getKind(), row.kind) << row.language;
        // A system font label has no font file to compare, so those rows leave usedFont empty.
        if (row.kind == Label::Kind::TTF) {
            EXPECT_EQ(label->getFontFile(), row.usedFont) << row.language;
        }
        EXPECT_FLOAT_EQ(label->getFontSize(), row.size) << row.language;
        EXPECT_EQ(label->getTextColor(), engine::ColorRGBA(10, 20, 30, 255));
    }
    useLanguage("en");
    EXPECT_EQ(ZonLabelUtils::createLabel("a", "")->getTextColor(), zonWhite);
    // With no size given the factory starts from 32, and the scale for en brings it to 30.4.
    EXPECT_FLOAT_EQ(ZonLabelUtils::createLabel("a", "")->getFontSize(), 32 * 0.95f);
    const engine::ColorRGBA black(0, 0, 0, 255);
    EXPECT_EQ(ZonLabelUtils::createLabelWithSizeColorAndOutline("a", 30, zonWhite, 0, black, "")
                  ->getOutlineSize(),
              0);
    // The outline width is passed on unscaled: 3 stays 3, although en scales the font size by
    // 0.95.
    EXPECT_EQ(ZonLabelUtils::createLabelWithSizeColorAndOutline("a", 30, zonWhite, 3, black, "")
                  ->getOutlineSize(),
              3);
    // Runs one frame so that autoreleased nodes are freed while the engine and the text renderer
    // are still up.
    frames(1);
}

TEST_F(ZonFactoriesTest, EveryPressStyleBuildsItsImages) {
    using engine::ColorRGB;
    using engine::ColorRGBA;
    using engine::SpriteMenuItem;
    using engine::Vec2;
    const ColorRGBA white = zonWhite, black(0, 0, 0, 255);
    // A fraction of the item's size, not a position in pixels: on a 20 by 20 button the label
    // lands at (10, 6), on the 90 by 40 one at (45, 12).
    const Vec2 at(0.5f, 0.3f);
    // Three different colours for the normal, pressed and disabled images, so that a mix-up
    // between them fails a check.
    const ColorRGB red(250, 10, 10), green(10, 250, 10), blue(10, 10, 250);
    const engine::Size wide(90, 40);
    // How the pressed image differs from the normal one. Glow is the normal frame with a glow
    // frame as its child, Own is a frame of its own, Shrunk is the image at 0.9 scale, and Slice
    // is a nine-slice sprite of the asked size in its own colour.
    enum Pressed { Glow, Own, Shrunk, Slice };
    // The name does more than label a failure: the loop searches it for "colour" and "label" to
    // decide which colour checks run, so renaming a case can change what is tested. The item is
    // built by a function, so each one is made inside the loop, just before its checks.
    struct Case {
        const char* name;
        std::function<SpriteMenuItem*()> make;
        Pressed pressed;
        bool disabled;
        bool label;
        float width;  // of the item, which places the label
    };
    const Case cases[] = {
        {"flash", [] { return ZonButtonUtils::createFlashBtn("btn.png", "btn_glow.png", ""); },
         Glow, false, false, 20},
        {"flash, disabled",
         [] { return ZonButtonUtils::createFlashBtn("btn.png", "btn_glow.png", "btn_dis.png"); },
         Glow, true, false, 20},
        {"flash label",
         [&] {
             return ZonButtonUtils::createFlashBtnWithLabel("btn.png", "btn_glow.png", "Go", 20,
                                                            white, 2, black, at);
         },
         Glow, false, true, 20},
        {"flash label, no text",
         [&] {
             // An empty text must give a button with no label child at all, not one with an empty
             // label.
             return ZonButtonUtils::createFlashBtnWithLabel("btn.png", "btn_glow.png", "", 20,
                                                            white, 2, black, at);
         },
         Glow, false, false, 20},
        {"icon flash label",
         [&] {
             return ZonButtonUtils::createIconFlashBtnWithLabel(
                 "btn.png", "btn_glow.png", "icon.png", "Go", 20, white, 0, black, at);
         },
         Glow, false, true, 20},
        {"icon", [] { return ZonButtonUtils::createIconBtn("btn.png", "btn_down.png", ""); }, Own,
         false, false, 20},
        {"icon label",
         [&] {
             return ZonButtonUtils::createIconBtnWithLabel("btn.png", "btn_down.png", "Go", 20,
                                                           white, 0, black, at);
         },
         Own, false, true, 20},
        {"scale", [] { return ZonButtonUtils::createScaleBtn("btn.png", ""); }, Shrunk, false,
         false, 20},
        {"scale, disabled", [] { return ZonButtonUtils::createScaleBtn("btn.png", "btn_dis.png"); },
         Shrunk, true, false, 20},
        {"scale label",
         [&] {
             return ZonButtonUtils::createScaleBtnWithLabel("btn.png", "Go", 20, white, 0, black,
                                                            at);
         },
         Shrunk, false, true, 20},
        {"scale colour",
         [&] { return ZonButtonUtils::createScaleBtnWithColor("btn.png", red, blue); }, Shrunk,
         true, false, 20},
        {"scale colour label",
         [&] {
             // Only one colour is passed here, so the disabled image gets a fixed grey, which the
             // loop checks.
             return ZonButtonUtils::createScaleBtnWithColorAndLabel("btn.png", red, "Go", 20, white,
                                                                    0, black, at);
         },
         Shrunk, true, true, 20},
        {"nine-slice",
         [&] { return ZonButtonUtils::create9SpriteBtn("btn.png", wide, red, green, blue); }, Slice,
         true, false, 90},
        {"nine-slice label",
         [&] {
             return ZonButtonUtils::create9SpriteBtnWithLabel("btn.png", wide, red, green, "Go", 20,
                                                              white, 0, black, at);
         },
         Slice, true, true, 90},
    };
    for (const Case& c : cases) {
        SpriteMenuItem* item = c.make();
        ASSERT_NE(item, nullptr) << c.name;
        engine::Node* normal = item->getNormalImage();
        engine::Node* pressed = item->getSelectedImage();
        // Both images are dereferenced below, so a missing one has to stop the test here.
        ASSERT_TRUE(normal && pressed) << c.name;
        EXPECT_EQ(item->getDisabledImage() != nullptr, c.disabled) << c.name;
        EXPECT_FLOAT_EQ(item->getContentSize().width, c.width) << c.name;
        switch (c.pressed) {
            case Glow:
                EXPECT_EQ(pressed->describedFrame(), "btn.png") << c.name;
                ASSERT_EQ(pressed->getChildCount(), 1u) << c.name;
                EXPECT_EQ(pressed->getChildren()[0]->describedFrame(), "btn_glow.png") << c.name;
                // The glow sits at the middle of the 20 by 20 frame.
                EXPECT_EQ(pressed->getChildren()[0]->getPosition(), Vec2(10, 10)) << c.name;
                break;
            case Own:
                EXPECT_EQ(pressed->describedFrame(), "btn_down.png") << c.name;
                break;
            case Shrunk:
                EXPECT_FLOAT_EQ(pressed->getScale(), 0.9f) << c.name;
                // At 0.9 the 20-wide image is 18 wide, and moving it by (20 - 18) / 2 = 1 on both
                // axes keeps it centred, so the button shrinks towards its middle.
                EXPECT_EQ(pressed->getPosition(), Vec2(1, 1)) << c.name;
                // The scale must be set on the pressed image alone, or the button would look
                // shrunk at rest.
                EXPECT_EQ(normal->getScale(), 1.0f) << c.name;
                break;
            case Slice:
                EXPECT_NE(dynamic_cast<engine::NineSliceSprite*>(pressed), nullptr) << c.name;
                EXPECT_EQ(pressed->getContentSize(), wide) << c.name;
                EXPECT_EQ(pressed->getColor(), green) << c.name;
                break;
        }
        // True for the two "scale colour" cases. Both tint the normal and pressed images alike;
        // the plain one was given blue for disabled, while the one with a label was given no such
        // colour and falls back to grey 180.
        if (std::string(c.name).find("colour") != std::string::npos) {
            EXPECT_EQ(normal->getColor(), red) << c.name;
            EXPECT_EQ(pressed->getColor(), red) << c.name;
            EXPECT_EQ(item->getDisabledImage()->getColor(),
                      std::string(c.name).find("label") != std::string::npos
                          ? ColorRGB(180, 180, 180)
                          : blue)
                << c.name;
        }
        if (c.pressed == Slice) {
            EXPECT_EQ(normal->getColor(), red) << c.name;
            // The same split as for the coloured scale buttons, but the fallback grey is 166 here.
            EXPECT_EQ(item->getDisabledImage()->getColor(),
                      c.label ? ColorRGB(166, 166, 166) : blue)
                << c.name;
        }
        engine::Node* label = labelOf(item);
        // Checked both ways: a label that turns up on a button made without one fails as well.
        EXPECT_EQ(label != nullptr, c.label) << c.name;
        if (label) {
            // The label hangs on the item itself, not on one of its images, so one label serves
            // the normal, pressed and disabled looks.
            EXPECT_EQ(label->getParent(), item) << c.name;
            EXPECT_EQ(label->describedText(), "Go") << c.name;
            EXPECT_EQ(label->getPosition(),
                      Vec2(c.width * 0.5f, item->getContentSize().height * 0.3f))
                << c.name;
        }
    }

    // The icon goes on before the label.
    SpriteMenuItem* iconItem = ZonButtonUtils::createIconFlashBtnWithLabel(
        "btn.png", "btn_glow.png", "icon.png", "Go", 20, white, 0, black, at);
    const auto& children = iconItem->getChildren();
    // Counted from the back, so the check doesn't depend on how many children come before these
    // two.
    EXPECT_EQ(children[children.size() - 2]->describedFrame(), "icon.png");
    EXPECT_EQ(children.back()->getTag(), zonButtonLabelTag);
    // A label button is its label.
    auto* labelItem = dynamic_cast<engine::LabelMenuItem*>(
        ZonButtonUtils::createLabelBtn("Go", 20, white, 1, black));
    // The cast gives null for another kind of item, so this checks the type as well as the
    // creation.
    ASSERT_NE(labelItem, nullptr);
    EXPECT_EQ(labelItem->getLabel()->describedText(), "Go");
    frames(1);
}

// Here the text is a child of the normal image and again of the pressed one, not of the item as
// with the ZonButtonUtils labels, so each image must carry its own copy.
TEST_F(ZonFactoriesTest, TheGamesFlashButtonCarriesItsTextUnderTheGlow) {
    engine::SpriteMenuItem* item = GameLogic::createFlashLabelBtn(
        "btn.png", "btn_glow.png", "str_ok", zonWhite, 2, engine::ColorRGBA(0, 0, 0, 255), "");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    engine::Node* normal = item->getNormalImage();
    engine::Node* pressed = item->getSelectedImage();
    ASSERT_EQ(normal->getChildCount(), 1u);
    auto* text = dynamic_cast<Label*>(normal->getChildren()[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "OK");
    // No size is passed in: it is 0.33 of the 20-wide frame, then scaled by 0.95 for en, which
    // gives 6.27.
    EXPECT_FLOAT_EQ(text->getFontSize(), 20 * 0.33f * 0.95f);
    EXPECT_EQ(text->getPosition(), engine::Vec2(10, 10));
    ASSERT_EQ(pressed->getChildCount(), 2u);
    // The sorted list gives the drawing order, so the text comes first and the glow is drawn over
    // it.
    EXPECT_EQ(pressed->getSortedChildren()[0]->describedText(), "OK");
    EXPECT_EQ(pressed->getSortedChildren()[1]->describedFrame(), "btn_glow.png");

    engine::Node* background =
        GameLogic::createScale9Spite("btn.png", engine::Size(300, 200), engine::ColorRGB(1, 2, 3));
    EXPECT_EQ(background->getContentSize(), engine::Size(300, 200));
    EXPECT_EQ(background->getColor(), engine::ColorRGB(1, 2, 3));
    // A frame no atlas holds: logged, and a blank of the asked size keeps the layout.
    LogCapture log;
    engine::Node* blank =
        GameLogic::createScale9Spite("gone.png", engine::Size(30, 20), engine::ColorRGB(1, 2, 3));
    EXPECT_EQ(blank->getContentSize(), engine::Size(30, 20));
    // The capture began after the good background was made, so this one line belongs to the
    // missing frame.
    EXPECT_EQ(log.lines.size(), 1u);
    frames(1);
}

TEST_F(ZonFactoriesTest, ALongToastWrapsSitsInItsBoxAndGoesAfterItsTime) {
    engine::Scene* scene = engine::Scene::create();
    // A toast attaches itself to the running scene, so one has to be running before showToast() is
    // called.
    run(scene);
    // A toast wraps its text at 0.6 of the visible width.
    const float limit = 0.6f * engine::Director::getInstance()->getVisibleSize().width;
    LogCapture log;
    MessageToast* toast =
        ZonToastManager::showToast("a toast long enough to need more than one line on the screen",
                                   engine::Vec2(100, 200), 2.0f);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getParent(), scene);
    // The high z-order draws the toast over scene content with a lower one.
    EXPECT_EQ(toast->getZOrder(), 999);
    EXPECT_EQ(toast->getPosition(), engine::Vec2(100, 200));
    ASSERT_EQ(log.lines.size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with this text.
    EXPECT_EQ(log.lines[0].rfind("Toast msg ---> a toast long", 0), 0u) << log.lines[0];
    Label* label = toast->getLabel();
    EXPECT_FLOAT_EQ(label->getDimensions().width, limit);
    EXPECT_GT(label->getLineCount(), 1);
    // With z-order -1 the box sorts ahead of the label and is drawn behind it, which is why it is
    // the first sorted child.
    engine::Node* box = toast->getSortedChildren()[0];
    EXPECT_EQ(box->getZOrder(), -1);
    EXPECT_FLOAT_EQ(box->getContentSize().width, 1.2f * label->getContentSize().width);
    EXPECT_FLOAT_EQ(box->getContentSize().height, 1.2f * label->getContentSize().height);
    // Half the box's width to the left centres it on the toast's own position: a label 100 wide
    // gets a box 120 wide placed at x -60.
    EXPECT_FLOAT_EQ(box->getPositionX(), -0.5f * box->getContentSize().width);

    // A short one stays on one line; both go on their own timers.
    MessageToast* shortToast = ZonToastManager::showToastWithPlist("str_ok", 1.0f);
    ASSERT_NE(shortToast, nullptr);
    EXPECT_EQ(shortToast->getLabel()->getString(), "OK");
    // Width 0 means that no wrapping width was set, because the text fits within the limit.
    EXPECT_EQ(shortToast->getLabel()->getDimensions().width, 0);
    frames(1);
    // Both toasts are still up after one frame. After 61 frames the 1-second toast has gone and
    // the 2-second one remains, and after 121 frames that has gone too, so neither timer affects
    // the other.
    EXPECT_EQ(scene->getChildCount(), 2u);
    frames(60);
    EXPECT_EQ(scene->getChildCount(), 1u);
    frames(60);
    EXPECT_EQ(scene->getChildCount(), 0u);
}

TEST_F(ZonFactoriesTest, NoToastWithoutARunningScene) {
    // This test never calls run(), so there is no scene to hold a toast, and callers must be ready
    // for a null result.
    EXPECT_EQ(ZonToastManager::showToast("nobody sees this", 1.0f), nullptr);
    frames(1);
}

}  // namespace
