// A frame animation: sprite frames shown one after another, each for the same delay,
// played a number of times; optionally the sprite gets its earlier frame back at the end.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
  public:
    static Animation* create();
    // Frames in order, delay seconds per frame, played loops times (at least once).
    static Animation* fromFrames(const std::vector<SpriteFrame*>& frames, float delay = 0,
                                 unsigned loops = 1);

    void addFrame(SpriteFrame* frame);
    // A frame of a whole image file (loaded through the texture cache); false with a log
    // line when the file cannot be read.
    bool addFrameFromImage(const std::string& imageFile);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return _frames; }
    size_t getFrameCount() const { return _frames.size(); }

    void setFrameDelay(float delay) { _delay = delay > 0 ? delay : 0; }
    float getFrameDelay() const { return _delay; }
    void setLoops(unsigned loops) { _loops = loops > 0 ? loops : 1; }
    unsigned getLoops() const { return _loops; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    // Of one loop.
    float getDuration() const { return _delay * static_cast<float>(_frames.size()); }

  protected:
    Animation() = default;

  private:
    std::vector<RefPtr<SpriteFrame>> _frames;
    float _delay = 0;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

}  // namespace engine
