// What a listener's handler receives beside the touch or key: the kind of event and a way
// to keep it from listeners further down.
#pragma once

namespace engine {

class Event {
  public:
    enum class Type { Touch, Keyboard };

    explicit Event(Type type) : _type(type) {}
    Type getType() const { return _type; }
    void stopPropagation() { _stopped = true; }
    // The modifier keys held with a key (KeyModifier bits); 0 for touches.
    int getKeyModifiers() const { return _modifiers; }
    void setKeyModifiers(int modifiers) { _modifiers = modifiers; }
    bool isStopped() const { return _stopped; }

  private:
    Type _type;
    bool _stopped = false;
    int _modifiers = 0;
};

}  // namespace engine
