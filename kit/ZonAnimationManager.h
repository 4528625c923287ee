// Frame animations built from numbered frames ("name_0.png", "name_1.png", ...): from the
// loaded atlases (kept in the engine's animation cache by name) or from single images.
#pragma once

#include "engine/actions/Animation.h"

class ZonAnimationManager {
  public:
    static ZonAnimationManager* getInstance();
    static void releaseInstance();

    // The cached animation under name, else one of the frames name_0.png .. name_(count-1).png
    // with delay seconds per frame, played once, cached under name. Missing frames are left
    // out with one log line, and such an animation is not cached, so a later call can find
    // them once their atlas is loaded.
    engine::Animation* getAnimationByName(const char* name, int count, float delay);
    // From the image files name_0.png ..; never cached.
    engine::Animation* getAnimationByNameFromPic(const char* name, int count, float delay);
    // getAnimationByName of the first frame's name without its last "_" and what follows.
    engine::Animation* getAnimationByFirstFrameName(const char* firstFrame, int count, float delay);

  private:
    ZonAnimationManager() = default;
    ~ZonAnimationManager() = default;
};
