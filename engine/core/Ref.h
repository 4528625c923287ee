// The intrusive reference count every engine object carries: retain, release, autorelease.
#pragma once

#include <string>

namespace engine {

class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference; the object deletes itself when the last one goes.
    void release();
    // Hands one reference to the autorelease pool, which drops it at the end of the frame.
    Ref* autorelease();
    int getReferenceCount() const { return _referenceCount; }

    // The C++ class name without namespaces ("Sprite", "GameBoard"), for dumps and selectors.
    virtual std::string typeName() const;

    // Objects alive right now; tests use it to see that nothing leaked.
    static long liveCount();

  protected:
    Ref();
    virtual ~Ref();

  private:
    int _referenceCount = 1;
};

}  // namespace engine
