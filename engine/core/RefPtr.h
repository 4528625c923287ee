// An owning holder for engine objects: retains on store, releases on reset or destruction,
// so a member that owns a node or an action cannot leak it.
#pragma once

#include <utility>

namespace engine {

template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* p) : _p(p) {  // NOLINT: implicit on purpose, like a raw pointer.
        if (_p) _p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(o._p) { o._p = nullptr; }
    ~RefPtr() { reset(); }

    RefPtr& operator=(T* p) {
        if (p) p->retain();
        T* old = _p;
        _p = p;
        if (old) old->release();
        return *this;
    }
    RefPtr& operator=(const RefPtr& o) { return *this = o._p; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            reset();
            _p = o._p;
            o._p = nullptr;
        }
        return *this;
    }

    void reset() {
        T* old = _p;
        _p = nullptr;
        if (old) old->release();
    }

    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    bool operator==(const T* p) const { return _p == p; }
    bool operator!=(const T* p) const { return _p != p; }

  private:
    T* _p = nullptr;
};

}  // namespace engine
