// The per-match data holder: it carries data-change listeners (type 2) and nothing else.
#pragma once

#include "engine/core/Ref.h"
#include "kit/ZonListenerList.h"

class LevelData : public engine::Ref {
  public:
    static LevelData* getInstance();
    static void releaseInstance();

    // Tells every listener (type 2), first registered first.
    virtual void dataChanged();
    void resetLevelData();

    void addAListener(ZonDataChangeListener* listener);
    void removeAListener(ZonDataChangeListener* listener);

  protected:
    LevelData() = default;
    ~LevelData() override = default;

  private:
    ZonListenerList _listeners;
};
