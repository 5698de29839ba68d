#pragma once
// The object templates of the wheel game: eight falling wheels, the heart that gives a life,
// the plus-one marker, and the burst a hit sign throws.
#include <string>
#include <vector>

namespace yokus {

class Engine;
class SceneObject;
class TekerOlustur;

inline constexpr const char* kCanTemplate = "Prefabs/Can";
inline constexpr const char* kArtiBirTemplate = "Prefabs/artibir";
inline constexpr const char* kTekerPatlamaTemplate = "Prefabs/TekerPatlama";

// "Prefabs/teker1" … "Prefabs/teker8", in the order the spawners draw them.
const std::vector<std::string>& WheelTemplatePaths();
void RegisterWheelGameTemplates(Engine& engine);
// A spawner of those wheels and the heart on `object`.
TekerOlustur* AddWheelSpawner(SceneObject* object);

}  // namespace yokus
