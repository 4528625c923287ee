// The settings dialog: three radio rows on "bgs/setting_bg.png", a close and an OK button.
#include "panels/SettingPanel.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/RadioButtonGroup.h"
#include "kit/GameLogic.h"
#include "kit/ZonButtonUtils.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonSceneRouter.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTextureManager.h"
#include "match/data/GameData.h"

using namespace engine;

namespace {
const char* const kBodyImage = "bgs/setting_bg.png";
const char* const kTapSound = "sound/effect_button.wav";
const ColorRGBA kWhite(255, 255, 255, 255);
const ColorRGBA kBlack(0, 0, 0, 255);
const ColorRGBA kOkOutline(76, 115, 0, 255);
const ColorRGBA kTitleColor(252, 235, 154, 255);
const ColorRGBA kTitleOutline(138, 44, 19, 255);
const ColorRGBA kRowTitleColor(246, 142, 38, 255);
const ColorRGBA kRowTitleOutline(119, 66, 22, 255);

using Handler = void (SettingPanel::*)(RadioButton*, RadioButton::EventType);

struct Row {
    const char* titleKey;
    float boxHeight;  // fractions of the body's width
    float centreY;    // fraction of the body's height
    std::vector<const char*> optionKeys;
    Handler handler;
};

// Three options: two on the upper line, the third under the first; two options: one line.
const Vec2 kThreeOptions[] = {{0.11f, 0.72f}, {0.6f, 0.72f}, {0.11f, 0.28f}};
const Vec2 kTwoOptions[] = {{0.11f, 0.5f}, {0.6f, 0.5f}};

// Stored values outside a row's options show its first option.
int shownOption(int stored, int count) {
    return stored >= 0 && stored < count ? stored : 0;
}
}  // namespace

SettingPanel* SettingPanel::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) SettingPanel());
}

SettingPanel::SettingPanel() {
    ZonTextureManager::getInstance()->addTextureByImgFile(kBodyImage);
}

SettingPanel::~SettingPanel() {
    ZonTextureManager::getInstance()->removeTextureByImgFile(kBodyImage);
}

namespace {
// Where the body's picture may stretch: the ribbon's tails, the sheet's rounded corners and
// the frame's rim stay as drawn, the ribbon's middle and the sheet stretch.
const NineSliceSprite::Insets kBodyInsets{130, 200, 130, 72};

// The rows' boxes, titles and options as the phone shows them.
struct RowShape {
    float boxHeight;  // fraction of the body's width
    float centreY;    // fraction of the body's height
};
const RowShape kPortraitRows[] = {{0.3f, 0.68f}, {0.16f, 0.48f}, {0.3f, 0.28f}};

float captionWidth(const RadioButton* button) {
    for (const Node* child : button->getChildren())
        if (const auto* label = dynamic_cast<const Label*>(child))
            return label->getContentSize().width * label->getScale();
    return 0;
}
}  // namespace

bool SettingPanel::init() {
    if (!BasePanel::init()) return false;
    _body = static_cast<Sprite*>(setBody(Sprite::create(kBodyImage)));
    if (!_body) return false;
    _picture = _body->getContentSize();
    const float bw = _picture.width;

    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    _body->addChild(menu);
    SpriteMenuItem* close =
        ZonButtonUtils::createFlashBtn("btn_close.png", "btn_close_glow.png", "");
    SpriteMenuItem* sure = GameLogic::createFlashLabelBtn("green_btn_bg.png", "green_btn_glow.png",
                                                          "setting_ok", kWhite, 4, kOkOutline, "");
    if (!close || !sure) return false;
    close->setCallback([this](Ref* sender) { onClose(sender); });
    sure->setCallback([this](Ref* sender) { onSure(sender); });
    close->setName("setting close");
    sure->setName("setting ok");
    menu->addItem(close);
    menu->addItem(sure);
    _close = close;
    _sure = sure;

    ZonTextManager* texts = ZonTextManager::getInstance();
    _title = ZonLabelUtils::createLabelWithSizeColorAndOutline(
        texts->getStringByName("title_setting"), 0.1f * bw, kTitleColor, 4, kTitleOutline, "");
    _body->addChild(_title);

    GameData* data = GameData::getInstance();
    const Row rows[] = {
        {"setting_difficulty",
         0.3f,
         0.68f,
         {"level_primary", "level_middle", "level_senior"},
         &SettingPanel::onDifficultyRadio},
        {"setting_chess_color",
         0.16f,
         0.48f,
         {"str_player_black", "str_player_white"},
         &SettingPanel::onColorRadio},
        {"setting_order",
         0.3f,
         0.28f,
         {"str_black_first", "str_white_first", "random_first"},
         &SettingPanel::onFirstOrderRadio},
    };
    const int selected[] = {shownOption(data->getDifficulty(), 3),
                            shownOption(data->getChessColor(), 2),
                            shownOption(data->getFirstOrder(), 3)};
    // Right to left the title sits flush with the box's right edge, where the row starts.
    const bool rtl = ZonTextManager::isRightToLeft();
    for (int r = 0; r < 3; ++r) {
        const Row& row = rows[r];
        const Size boxSize(0.84f * bw, row.boxHeight * bw);
        Node* box = ZonButtonUtils::createNineSlice("settings_inner.png", boxSize);
        box->setAnchorPoint(Vec2(0.5f, 0.5f));
        box->setName(row.titleKey);
        _body->addChild(box);
        _rows[r].box = box;

        Label* rowTitle = ZonLabelUtils::createLabelWithSizeColorAndOutline(
            texts->getStringByName(row.titleKey), 0.046f * bw, kRowTitleColor, 1, kRowTitleOutline,
            "");
        rowTitle->setAnchorPoint(Vec2(rtl ? 1.0f : 0.0f, 0.5f));
        box->addChild(rowTitle);
        _rows[r].title = rowTitle;

        RadioButtonGroup* group = RadioButtonGroup::create();
        group->setAllowNone(false);
        box->addChild(group);
        for (size_t tag = 0; tag < row.optionKeys.size(); ++tag) {
            RadioButton* button = createSettingRB(row.optionKeys[tag]);
            Handler handler = row.handler;
            button->setCallback([this, handler](RadioButton* b, RadioButton::EventType t) {
                (this->*handler)(b, t);
            });
            button->setTag(static_cast<int>(tag));
            // "setting_order 2": the row and the option, for scripts in any language.
            button->setName(std::string(row.titleKey) + " " + std::to_string(tag));
            box->addChild(button);
            group->addButton(button);
            _rows[r].options.push_back(button);
            // By code: no event, so opening the panel stores nothing.
            if (static_cast<int>(tag) == selected[r]) group->setSelectedButton(button);
        }
    }
    layoutPanel();
    return true;
}

bool SettingPanel::layoutBody(bool wide) {
    if (!_body || !_sure || !_rows[2].box) return false;  // still being built
    const float bw = _picture.width, bh = _picture.height;
    // Right to left the rows mirror: the first option on the right, each circle to the right
    // of its caption (the caption's side is the button's own).
    const bool rtl = ZonTextManager::isRightToLeft();
    auto mirrored = [rtl](float x, float width) { return rtl ? width - x : x; };
    if (!wide) {
        _body->clearStretch();
        _body->setContentSize(_picture);
        _close->setPosition(0.95f * bw, 0.88f * bh);
        _sure->setPosition(0.5f * bw, 0.095f * bh);
        _title->setPosition(0.5f * bw, 0.89f * bh);
        for (int r = 0; r < 3; ++r) {
            RowNodes& row = _rows[r];
            const Size boxSize(0.84f * bw, kPortraitRows[r].boxHeight * bw);
            row.box->setContentSize(boxSize);
            row.box->setPosition(0.5f * bw, kPortraitRows[r].centreY * bh);
            row.title->setPosition(rtl ? boxSize.width : 0.0f, boxSize.height + 0.04f * bw);
            const Vec2* places = row.options.size() == 3 ? kThreeOptions : kTwoOptions;
            for (size_t i = 0; i < row.options.size(); ++i) {
                const float x = rtl ? 1.0f - places[i].x : places[i].x;
                row.options[i]->setPosition(x * boxSize.width, places[i].y * boxSize.height);
            }
        }
        return false;
    }

    // Wider than tall: every row on one line in a box as tall as the phone's colour row,
    // difficulty over first move on one side, colour over the OK button on the other. The
    // two long rows share their columns, each as wide as its longer caption, so an arrow key
    // goes straight up or down from one row to the other; the colour row has its own.
    SpriteFrame* frame = SpriteFrameCache::instance().getFrameNamed("radiobtn_bg.png");
    const float circle = frame ? frame->getOriginalSize().width : 0.0f;
    const float shrink = 0.85f;  // the options' own scale
    const float pad = 0.045f * bw, gap = 0.045f * bw;
    // From an option's centre: the circle's half behind it, the caption ahead of it.
    const float behind = 0.5f * circle * shrink;
    auto ahead = [&](const RadioButton* option) {
        return (0.65f * circle + captionWidth(option)) * shrink;
    };
    std::vector<float> mainSlots(3, 0.0f), sideSlots(2, 0.0f);
    for (int r : {0, 2})
        for (size_t i = 0; i < _rows[r].options.size() && i < 3; ++i)
            mainSlots[i] = std::max(mainSlots[i], behind + ahead(_rows[r].options[i]));
    for (size_t i = 0; i < _rows[1].options.size() && i < 2; ++i)
        sideSlots[i] = behind + ahead(_rows[1].options[i]);
    auto rowWidth = [&](const std::vector<float>& slots) {
        float width = 2 * pad - gap;
        for (float slot : slots) width += slot + gap;
        return width;
    };
    const float boxHeight = 0.16f * bw;
    const float mainWidth = rowWidth(mainSlots);
    const float sideWidth = std::max(rowWidth(sideSlots), _sure->getContentSize().width);
    const float margin = 0.09f * bw, columnGap = 0.06f * bw;
    const float rowPitch = boxHeight + 0.1f * bw;
    const float lowY = 0.07f * bh + 0.5f * boxHeight, highY = lowY + rowPitch;
    const float width = 2 * margin + mainWidth + columnGap + sideWidth;
    // The sheet starts 0.166 of the picture below its top, under the ribbon.
    const float height = highY + 0.5f * boxHeight + 0.1f * bw + 0.166f * bh;
    _body->setStretchInsets(kBodyInsets);
    _body->setContentSize(Size(width, height));
    // The ribbon and the close button keep their distance from the top and the right edge.
    _title->setPosition(0.5f * width, height - 0.11f * bh);
    _close->setPosition(width - 0.05f * bw, height - 0.12f * bh);
    const float mainX = mirrored(margin + 0.5f * mainWidth, width);
    const float sideX = mirrored(margin + mainWidth + columnGap + 0.5f * sideWidth, width);
    const Vec2 boxCentres[] = {{mainX, highY}, {sideX, highY}, {mainX, lowY}};
    _sure->setPosition(sideX, lowY);
    for (int r = 0; r < 3; ++r) {
        RowNodes& row = _rows[r];
        const Size boxSize(r == 1 ? sideWidth : mainWidth, boxHeight);
        row.box->setContentSize(boxSize);
        row.box->setPosition(boxCentres[r]);
        row.title->setPosition(rtl ? boxSize.width : 0.0f, boxSize.height + 0.04f * bw);
        const std::vector<float>& slots = r == 1 ? sideSlots : mainSlots;
        float x = pad + behind;
        for (size_t i = 0; i < row.options.size(); ++i) {
            row.options[i]->setPosition(mirrored(x, boxSize.width), 0.5f * boxSize.height);
            if (i < slots.size()) x += slots[i] + gap;
        }
    }
    return true;
}

RadioButton* SettingPanel::createSettingRB(std::string textKey) {
    SpriteFrame* frame = SpriteFrameCache::instance().getFrameNamed("radiobtn_bg.png");
    const Size circle = frame ? frame->getOriginalSize() : Size();
    RadioButton* button = RadioButton::create("radiobtn_bg.png", "radiobtn_selected.png");
    Label* caption = ZonLabelUtils::createLabelWithFontSizeAndColor(
        ZonTextManager::getInstance()->getStringByName(textKey), 0.5f * circle.width, kBlack, "");
    if (ZonTextManager::isRightToLeft()) {
        caption->setAnchorPoint(Vec2(1.0f, 0.5f));
        caption->setPosition(-0.15f * circle.width, 0.5f * circle.height);
    } else {
        caption->setAnchorPoint(Vec2(0, 0.5f));
        caption->setPosition(1.15f * circle.width, 0.5f * circle.height);
    }
    button->addChild(caption);
    button->setScale(0.85f);
    return button;
}

namespace {
// The radio handlers differ only in the setter and the number of options.
void storeChoice(RadioButton* button, RadioButton::EventType type, int count,
                 void (GameData::*setter)(int)) {
    if (type != RadioButton::EventType::Selected) return;
    ZonSoundEngine::getInstance()->playEffect(kTapSound);
    GameData* data = GameData::getInstance();
    const int tag = button->getTag();
    if (tag >= 0 && tag < count) (data->*setter)(tag);
    data->saveData();
}
}  // namespace

void SettingPanel::onDifficultyRadio(RadioButton* button, RadioButton::EventType type) {
    storeChoice(button, type, 3, &GameData::setDifficulty);
}

void SettingPanel::onColorRadio(RadioButton* button, RadioButton::EventType type) {
    storeChoice(button, type, 2, &GameData::setChessColor);
}

void SettingPanel::onFirstOrderRadio(RadioButton* button, RadioButton::EventType type) {
    storeChoice(button, type, 3, &GameData::setFirstOrder);
}

void SettingPanel::onClose(Ref*) {
    if (isClosing()) return;
    ZonSoundEngine::getInstance()->playEffect(kTapSound);
    removePanel();
}

void SettingPanel::onKeyBackHandle() {
    onClose(nullptr);
}

void SettingPanel::onSure(Ref*) {
    if (isClosing()) return;
    ZonSoundEngine::getInstance()->playEffect(kTapSound);
    // The game reads the stored choices when it starts.
    ZonSceneRouter::openGameScene();
}
