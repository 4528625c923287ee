// What a screen implements to hear that stored data changed. The type says who sent it:
// 1 the game data, 2 the level data, 3 the advertisement state.
#pragma once

class ZonDataChangeListener {
  public:
    virtual void dataChangedHandle(int type) = 0;

  protected:
    virtual ~ZonDataChangeListener() = default;
};
