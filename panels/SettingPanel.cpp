// The settings dialog: three radio rows on "bgs/setting_bg.png", a close and an OK button.
#include "panels/SettingPanel.h"

#include <new>
#include <string>
#include <vector>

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

bool SettingPanel::init() {
    if (!BasePanel::init()) return false;
    Sprite* body = setBody(Sprite::create(kBodyImage));
    if (!body) return false;
    const float bw = body->getContentSize().width, bh = body->getContentSize().height;

    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    body->addChild(menu);
    SpriteMenuItem* close =
        ZonButtonUtils::createFlashBtn("btn_close.png", "btn_close_glow.png", "");
    SpriteMenuItem* sure = GameLogic::createFlashLabelBtn("green_btn_bg.png", "green_btn_glow.png",
                                                          "setting_ok", kWhite, 4, kOkOutline, "");
    if (!close || !sure) return false;
    close->setCallback([this](Ref* sender) { onClose(sender); });
    close->setPosition(0.95f * bw, 0.88f * bh);
    sure->setCallback([this](Ref* sender) { onSure(sender); });
    sure->setPosition(0.5f * bw, 0.095f * bh);
    close->setName("setting close");
    sure->setName("setting ok");
    menu->addItem(close);
    menu->addItem(sure);

    ZonTextManager* texts = ZonTextManager::getInstance();
    Label* title = ZonLabelUtils::createLabelWithSizeColorAndOutline(
        texts->getStringByName("title_setting"), 0.1f * bw, kTitleColor, 4, kTitleOutline, "");
    title->setPosition(0.5f * bw, 0.89f * bh);
    body->addChild(title);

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
    // Right to left the rows mirror: the first option on the right, each circle to the right
    // of its caption.
    const bool rtl = ZonTextManager::isRightToLeft();
    for (int r = 0; r < 3; ++r) {
        const Row& row = rows[r];
        const Size boxSize(0.84f * bw, row.boxHeight * bw);
        Node* box = ZonButtonUtils::createNineSlice("settings_inner.png", boxSize);
        box->setContentSize(boxSize);
        box->setAnchorPoint(Vec2(0.5f, 0.5f));
        box->setPosition(0.5f * bw, row.centreY * bh);
        box->setName(row.titleKey);
        body->addChild(box);

        Label* rowTitle = ZonLabelUtils::createLabelWithSizeColorAndOutline(
            texts->getStringByName(row.titleKey), 0.046f * bw, kRowTitleColor, 1, kRowTitleOutline,
            "");
        // Right to left the title sits flush with the box's right edge, where the row starts.
        rowTitle->setAnchorPoint(Vec2(rtl ? 1.0f : 0.0f, 0.5f));
        rowTitle->setPosition(rtl ? boxSize.width : 0.0f, boxSize.height + 0.04f * bw);
        box->addChild(rowTitle);

        RadioButtonGroup* group = RadioButtonGroup::create();
        group->setAllowNone(false);
        box->addChild(group);
        const Vec2* places = row.optionKeys.size() == 3 ? kThreeOptions : kTwoOptions;
        for (size_t tag = 0; tag < row.optionKeys.size(); ++tag) {
            RadioButton* button = createSettingRB(row.optionKeys[tag]);
            const float x = rtl ? 1.0f - places[tag].x : places[tag].x;
            button->setPosition(x * boxSize.width, places[tag].y * boxSize.height);
            Handler handler = row.handler;
            button->setCallback([this, handler](RadioButton* b, RadioButton::EventType t) {
                (this->*handler)(b, t);
            });
            button->setTag(static_cast<int>(tag));
            // "setting_order 2": the row and the option, for scripts in any language.
            button->setName(std::string(row.titleKey) + " " + std::to_string(tag));
            box->addChild(button);
            group->addButton(button);
            // By code: no event, so opening the panel stores nothing.
            if (static_cast<int>(tag) == selected[r]) group->setSelectedButton(button);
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
