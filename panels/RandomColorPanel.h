// The first-move lottery: an arrow spins on a dial, slows down and stops; the half it points
// into decides who moves first, shown on a wooden board before the panel goes.
#pragma once

#include <functional>

#include "engine/actions/Speed.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/Sprite.h"
#include "panels/BasePanel.h"

class RandomColorPanel : public BasePanel {
  public:
    // Whole degrees, clockwise: three to four turns.
    static constexpr int kMinSpinAngle = 1080;
    static constexpr int kMaxSpinAngle = 1440;
    // Seconds the spin takes at factor 1.
    static constexpr float kSpinTime = 2.0f;
    static constexpr float kStartSpeed = 2.0f;
    // The factor drops by this much every step, until it would be at or below the threshold.
    static constexpr double kSpeedStep = 0.1;
    static constexpr float kSpeedStepInterval = 0.1f;
    static constexpr double kStopSpeed = 0.1;
    static constexpr float kPauseBeforeResult = 1.0f;
    static constexpr float kBoardStartScale = 2.5f;
    static constexpr float kBoardEndScale = 1.0f;
    static constexpr float kBoardScaleTime = 0.3f;
    static constexpr float kResultShownTime = 2.0f;

    static RandomColorPanel* create();
    bool init() override;

    // Gets the result: 0 black moves first, 1 white moves first.
    void setRandomEndCallback(const std::function<void(int)>& callback) {
        _randomEndCallback = callback;
    }
    // Starts the spin after delay seconds.
    void delayStartRandom(float delay);
    void startRandom();
    // One deceleration step.
    void randomLoop(float dt);
    // Reads the arrow and decides the result.
    void randomEnd();
    // Shows the outcome on the board, then hands it over and goes.
    void showRandomResult();
    // The lottery cannot be cut short.
    void onKeyBackHandle() override {}

    // The result for an arrow turned this many degrees clockwise from straight up: white
    // (1) strictly inside the left half, black (0) elsewhere, straight down included.
    static int resultForRotation(float degrees);

    int getResult() const { return _result; }
    engine::Sprite* getArrow() const { return _arrow; }
    // While the spin slows down; null before and after.
    engine::Speed* getSpeedAction() const { return _speedAction.get(); }

  protected:
    RandomColorPanel();
    ~RandomColorPanel() override;

  private:
    int _result = 0;
    engine::Sprite* _arrow = nullptr;  // a child of the body
    // Held by the panel while it slows the spin down, so changing the factor of an action
    // the engine has finished and dropped stays harmless.
    engine::RefPtr<engine::Speed> _speedAction;
    std::function<void(int)> _randomEndCallback;
};
