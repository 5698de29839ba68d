#pragma once
// A level the player made, played in the ordinary level scene: world 0's finish, panels and
// HUD, the road of its own description, and no world progress.
#include <optional>
#include <string>

namespace yokus {

class Store;

struct OwnLevel {
  std::string name;
  std::string description;
};

// The player's level the level scene plays next, or nothing for the stored levels.
std::optional<OwnLevel> OwnLevelOf(Store& store);
// Writes what the level scene needs to play `level` (in world 0).
void ChooseOwnLevel(Store& store, const OwnLevel& level);
// The stored levels again: what the world select and every direct start write.
void ForgetOwnLevel(Store& store);

}  // namespace yokus
