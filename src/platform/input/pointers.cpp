#include "platform/input/pointers.h"

#include <algorithm>

namespace yokus {

void PointerList::BeginFrame() {
  std::erase_if(pointers_, [](const Pointer& p) { return p.released; });
  for (Pointer& p : pointers_) p.pressed = false;
}

void PointerList::FingerDown(int64_t finger, Vec2 position) {
  if (fingers_.count(finger)) return;  // a repeated down changes nothing
  const int id = FreeFingerId();
  fingers_[finger] = id;
  Down(id, position);
}

void PointerList::FingerMove(int64_t finger, Vec2 position) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) Move(it->second, position);
}

void PointerList::FingerUp(int64_t finger, Vec2 position) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  Up(it->second, position);
  fingers_.erase(it);
}

void PointerList::ReleaseAll() {
  for (Pointer& p : pointers_) p.released = true;
  fingers_.clear();
}

void PointerList::Down(int id, Vec2 position) {
  if (Held(id)) return;
  pointers_.push_back({id, position, true, false});
}

void PointerList::Move(int id, Vec2 position) {
  if (Pointer* p = Held(id)) p->position = position;
}

void PointerList::Up(int id, Vec2 position) {
  if (Pointer* p = Held(id)) {
    p->position = position;
    p->released = true;
  }
}

Pointer* PointerList::Held(int id) {
  for (Pointer& p : pointers_)
    if (p.id == id && !p.released) return &p;
  return nullptr;
}

int PointerList::FreeFingerId() const {
  // A finger that went up this frame keeps its id until it leaves, so a new finger never
  // takes that id in the same frame.
  for (int id = 1;; ++id)
    if (std::none_of(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; })) return id;
}

}  // namespace yokus
