/*
 * Keeps the player's chosen level in the store, where a non-empty name together with world 0 marks
 * it as chosen.
 */
#include "game/own_level.h"

#include "game/store_keys.h"
#include "platform/store/store.h"

namespace yokus {

std::optional<OwnLevel> OwnLevelOf(Store& store) {
  if (store.GetInt(keys::hangidunya, 0) != 0) return std::nullopt;
  std::string name = store.GetString(keys::OzelLevel, "");
  if (name.empty()) return std::nullopt;
  return OwnLevel{std::move(name), store.GetString(keys::OzelYolVeri, "")};
}

void ChooseOwnLevel(Store& store, const OwnLevel& level) {
  store.SetInt(keys::hangidunya, 0);
  store.SetString(keys::Anasayfami, keys::hayir);
  store.SetString(keys::OzelLevel, level.name);
  store.SetString(keys::OzelYolVeri, level.description);
}

void ForgetOwnLevel(Store& store) {
  // Emptying the name is enough: OwnLevelOf then returns before it reads the description.
  if (store.HasKey(keys::OzelLevel)) store.SetString(keys::OzelLevel, "");
}

}  // namespace yokus
