#pragma once
// Mouse and touch presses as one list of pointers, with the edges of the current frame.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/math.h"

namespace yokus {

struct Pointer {
  int id = 0;             // PointerList::kMouse, or 1, 2, ... for fingers, smallest free first
  Vec2 position;          // window coordinates in pixels, from the top-left corner
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame; the pointer is gone next frame
};

class PointerList {
 public:
  static constexpr int kMouse = 0;

  // Starts a frame: pointers released last frame leave, the edges clear.
  void BeginFrame();
  void MouseDown(Vec2 position) { Down(kMouse, position); }
  void MouseMove(Vec2 position) { Move(kMouse, position); }
  void MouseUp(Vec2 position) { Up(kMouse, position); }
  void FingerDown(int64_t finger, Vec2 position);
  void FingerMove(int64_t finger, Vec2 position);
  void FingerUp(int64_t finger, Vec2 position);
  // Every pointer goes up where it is (the window lost focus).
  void ReleaseAll();

  // Held pointers and those that went up this frame.
  const std::vector<Pointer>& pointers() const { return pointers_; }

 private:
  void Down(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Up(int id, Vec2 position);
  Pointer* Held(int id);
  int FreeFingerId() const;

  std::vector<Pointer> pointers_;
  std::map<int64_t, int> fingers_;  // SDL finger id -> pointer id
};

}  // namespace yokus
