#pragma once
// Worlds 4 to 6 have no finish: a run is scored (wheels dodged in the arena, distance in the
// other two) and posted to the world's board.
namespace yokus {

constexpr bool IsScoredWorld(int world) { return world >= 4 && world <= 6; }

}  // namespace yokus
