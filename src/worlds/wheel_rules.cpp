/*
 * Stateless functions that turn random draws, positions and object names into decisions; the
 * callers do the drawing and act on the answers.
 */
#include "worlds/wheel_rules.h"

namespace yokus {

std::string_view NameBefore(std::string_view name, char separator) { return name.substr(0, name.find(separator)); }

bool IsFallingWheelName(std::string_view name) { return NameBefore(name, 'r') == "teke"; }

bool IsLifePickupName(std::string_view name) { return NameBefore(name, '(') == "Can"; }

// With a = 0 and b = 3 the place is (101.9, 133.5), which is 113.5 plus two steps of 10; with a =
// 6 and b = 0 it is (96.2, 100).
Vec3 SpawnerPlace(bool fixedSpawner, int a, int b) {
  if (fixedSpawner) return {38.2f, 113.5f, 0};
  float o = a == 6 ? 2.0f : 0.0f;
  if (b == 0) return {98.2f - o, 98 + o, 0};
  return {101.9f - o, 113.5f + 10.0f * static_cast<float>(b - 1), 0};
}

WaitRange SpawnWait(bool arena, bool fixedSpawner) {
  if (!arena) return {2, 6};
  return fixedSpawner ? WaitRange{3, 9} : WaitRange{1, 2};
}

int ArenaDropChoice(int e) { return e < kWheelKinds ? e : kLifePickup; }

std::optional<WheelExit> WheelExitOf(bool arena, bool menuFlag, Vec3 p) {
  if (arena) {
    if (p.x < kArenaLeftEdge) return WheelExit::Left;
    if (p.y < kArenaFloor) return WheelExit::Bottom;
  }
  // An arena wheel this low has already returned Left or Bottom, because 22 lies below the arena
  // floor of 42.1, so a set menu flag does not change its exit.
  if (menuFlag && p.y < kMenuFloor) return WheelExit::BelowMenu;
  return std::nullopt;
}

std::optional<Vec3> PlusOnePlace(WheelExit exit, Vec3 p) {
  switch (exit) {
    case WheelExit::Left: return Vec3{p.x + 3, p.y, p.z};
    case WheelExit::Bottom: return Vec3{p.x, p.y + 3, p.z};
    case WheelExit::BelowMenu: break;
  }
  return std::nullopt;
}

bool WheelLandingClears(int world, Vec3 p) {
  if (world == 5 || world == -1) return false;
  // Both limits belong to the clearing zone: a wheel at exactly x = 61, y = 75 is still cleared.
  return !(p.x < 61 || p.y > 75);
}

}  // namespace yokus
