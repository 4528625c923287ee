// The lottery's dial, its decelerating spin on the engine's shared generator, and the result.
#include "panels/RandomColorPanel.h"

#include <new>
#include <random>
#include <string>

#include "engine/actions/CallFunction.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/RandomEngine.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonSpriteUtils.h"
#include "kit/ZonTextManager.h"
#include "kit/ZonTextureManager.h"

using namespace engine;

namespace {
// Runs the lottery as a chain of timed stages, each starting the next. delayStartRandom waits and
// calls startRandom, which draws the final angle and sets the arrow turning; randomLoop then
// lowers the speed factor step by step and, after a pause, leads to randomEnd. That reads the side
// from the arrow's rotation, and showRandomResult shows it, reports it and removes the panel. The
// outcome is thus fixed when the angle is drawn; the slowing only changes how the arrow gets
// there.
const char* const kAtlasFrames = "res/random_order.plist";
const char* const kAtlasImage = "res/random_order.png";
// The dial's centre, as fractions of its picture; the arrow turns about it.
const Vec2 kDialCentre(0.5f, 0.517f);
const ColorRGBA kResultColor(255, 242, 0, 255);
const ColorRGBA kResultOutline(67, 29, 9, 255);
}  // namespace

RandomColorPanel* RandomColorPanel::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) RandomColorPanel());
}

RandomColorPanel::RandomColorPanel() {
    ZonTextureManager::getInstance()->addTextureByPlistFile(kAtlasFrames, kAtlasImage);
}

RandomColorPanel::~RandomColorPanel() {
    ZonTextureManager::getInstance()->removeTextureByPlistFile(kAtlasFrames, kAtlasImage);
}

bool RandomColorPanel::init() {
    if (!BasePanel::init()) return false;
    Sprite* body = setBody(ZonSpriteUtils::createFrameSprite("random_color_bg.png"));
    if (!body) return false;
    const Size bodySize = body->getContentSize();
    const Vec2 centre(kDialCentre.x * bodySize.width, kDialCentre.y * bodySize.height);

    _arrow = ZonSpriteUtils::createFrameSprite("random_arrow.png");
    // The anchor is the middle of the arrow's lower edge, so it swings about its base, which sits
    // on the dial's centre.
    _arrow->setAnchorPoint(Vec2(0.5f, 0));
    _arrow->setPosition(centre);
    body->addChild(_arrow);
    // Over the arrow's pivot.
    Sprite* cap = ZonSpriteUtils::createFrameSprite("random_star.png");
    cap->setPosition(centre);
    body->addChild(cap);
    return true;
}

void RandomColorPanel::delayStartRandom(float delay) {
    runAction(
        Sequence::create(Delay::create(delay), CallFunction::create([this] { startRandom(); })));
}

void RandomColorPanel::startRandom() {
    // Both ends are included. From straight up, 1080 and 1440 are whole turns and bring the arrow
    // back to the top.
    std::uniform_int_distribution<int> angles(kMinSpinAngle, kMaxSpinAngle);
    const int angle = angles(randomEngine());
    _speedAction =
        Speed::create(RotateBy::create(kSpinTime, static_cast<float>(angle)), kStartSpeed);
    _arrow->runAction(_speedAction.get());
    // With steps exactly on time, the factors 2.0 down to 0.5, held 0.1 s each, add up to the
    // rotation's 2 seconds. The arrow therefore reaches its full angle after about 1.6 s, before
    // the last step at 1.9 s.
    schedule(&RandomColorPanel::randomLoop, kSpeedStepInterval);
    ZonSoundEngine::getInstance()->playEffect("sound/effect_turntable.mp3");
}

void RandomColorPanel::randomLoop(float) {
    // The step is taken in double precision and stored in single, so the factor runs 2.0,
    // 1.9, ... 0.2 and the 19th step ends the spin.
    const double factor = (_speedAction ? _speedAction->getSpeed() : 0.0f) - kSpeedStep;
    // Without an action the factor comes out as -0.1, so the step falls through to the ending.
    if (factor > kStopSpeed && _speedAction) {
        _speedAction->setSpeed(static_cast<float>(factor));
        return;
    }
    // Stopped first, as each further step would queue another result.
    unschedule(&RandomColorPanel::randomLoop);
    _speedAction.reset();
    _arrow->stopAllActions();
    // The pause runs on the panel, not on the arrow, whose actions randomEnd stops.
    runAction(Sequence::create(Delay::create(kPauseBeforeResult),
                               CallFunction::create([this] { randomEnd(); })));
}

int RandomColorPanel::resultForRotation(float degrees) {
    // Whole turns drop out: 1300 leaves 220, which is white; 1260 leaves 180, which is still
    // black.
    const int r = static_cast<int>(degrees) % 360;
    return r > 180 ? 1 : 0;
}

void RandomColorPanel::randomEnd() {
    _arrow->stopAllActions();
    log("旋转角度:%d", static_cast<int>(_arrow->getRotation()) % 360);
    _result = resultForRotation(_arrow->getRotation());
    showRandomResult();
}

void RandomColorPanel::showRandomResult() {
    _contentNode->setVisible(false);
    Sprite* board = ZonSpriteUtils::createFrameSprite("wood_bg.png");
    const Size boardSize = board->getContentSize();
    const std::string text = ZonTextManager::getInstance()->getStringByName(
        _result == 1 ? "str_white_first" : "str_black_first");
    // The font size is cut to a whole number: a board 205 high gives 53.3, so 53.
    Label* label = ZonLabelUtils::createLabelWithSizeColorAndOutline(
        text, static_cast<float>(static_cast<int>(0.26f * boardSize.height)), kResultColor, 4,
        kResultOutline, "");
    label->setPosition(0.5f * boardSize.width, 0.45f * boardSize.height);
    board->addChild(label);
    // Where the body stood: the middle of the dialog's frame.
    board->setPosition(_contentNode->getPosition());
    board->setScale(kBoardStartScale);
    // Added to the panel itself, since a child of the hidden content node would not be drawn.
    addChild(board);
    board->runAction(ScaleTo::create(kBoardScaleTime, kBoardEndScale));

    // Counted from the start of the 0.3 s shrink, so the board rests at full size for about 1.7 s.
    runAction(Sequence::create(Delay::create(kResultShownTime), CallFunction::create([this] {
                                   std::function<void(int)> callback = _randomEndCallback;
                                   // The result goes out before the removal, which may destroy the
                                   // panel and _result with it.
                                   if (callback) callback(_result);
                                   // At once: no closing animation, no remove callback.
                                   removeFromParent();
                               })));
}
