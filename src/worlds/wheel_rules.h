#pragma once
// The rules of the protect-your-head arena as plain values: where the spawners drop, how long
// they wait, what they drop, and when a falling wheel has got past the driver.
#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace yokus {

// The name up to the first `separator` (the whole name when there is none).
std::string_view NameBefore(std::string_view name, char separator);
// Falling wheels are recognised by "teke" before the first "r" ("teker3(Clone)").
bool IsFallingWheelName(std::string_view name);
// The life pick-up is "Can" before the first "(" ("Can(Clone)").
bool IsLifePickupName(std::string_view name);

// The spawner named "TekerSabitDusus" always drops over the left of the arena; the other one
// drops at one of six places at the right, two units further in and up when `a` is 6.
inline constexpr std::string_view kFixedSpawnerName = "TekerSabitDusus";
Vec3 SpawnerPlace(bool fixedSpawner, int a, int b);

// Whole seconds between two drops, both bounds included.
struct WaitRange {
  int lo, hi;
  friend bool operator==(WaitRange, WaitRange) = default;
};
WaitRange SpawnWait(bool arena, bool fixedSpawner);

// In the arena a draw e of 0…9 picks wheel template e, or the life pick-up for 8 and 9.
inline constexpr int kWheelKinds = 8;
inline constexpr int kLifePickup = -1;
int ArenaDropChoice(int e);

// How a wheel left: past the left edge ("x"), below the floor of the view ("y"), or below the
// menu road (no marker).
enum class WheelExit { Left, Bottom, BelowMenu };
inline constexpr float kArenaLeftEdge = -7.6f;
inline constexpr float kArenaFloor = 42.1f;
inline constexpr float kMenuFloor = 22;
// The first exit that applies this frame, or none.
std::optional<WheelExit> WheelExitOf(bool arena, bool menuFlag, Vec3 position);
// Where the plus-one marker appears for an exit: 3 units back inside the view; none below the
// menu road.
std::optional<Vec3> PlusOnePlace(WheelExit exit, Vec3 position);

// Wheels clear away on touching another wheel or a life pick-up only in the low right part of
// the arena, and never in world 5 or in the menus.
bool WheelLandingClears(int world, Vec3 position);

}  // namespace yokus
