// The pool of objects whose last reference is dropped at the end of the current frame.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
  public:
    static AutoreleasePool& instance();

    void addObject(Ref* object);
    // Releases every pooled object once; objects autoreleased while draining go too.
    void drain();
    size_t size() const { return _objects.size(); }

  private:
    AutoreleasePool() = default;
    std::vector<Ref*> _objects;
    std::vector<Ref*> _draining;
};

}  // namespace engine
