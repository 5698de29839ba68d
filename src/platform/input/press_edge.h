#pragma once
// Turns a key's held state, read once a frame, into presses: a key held down is one press
// however long it is held (the system's key repeat included), and a key already down when the
// reader starts counts only once it has been let go.
namespace yokus {

class PressEdge {
 public:
  bool Pressed(bool held) {
    bool pressed = held && !wasHeld_;
    wasHeld_ = held;
    return pressed;
  }

 private:
  bool wasHeld_ = true;
};

}  // namespace yokus
