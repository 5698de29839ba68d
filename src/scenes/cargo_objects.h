#pragma once
// The objects of the cargo and falling-goods worlds: the goods templates, the falling
// objects of world 5, the burst effect, the trailer-fill button and the world-5 dropper.
namespace yokus {

class Engine;
struct PlaySceneObjects;

// The goods templates (by goods type), the world-5 falling objects with the life item
// "can5level", and "Prefabs/TekerPatlama" unless another part of the game registered it.
void RegisterCargoTemplates(Engine& engine);

// The templates above, the fill button "FillTrailer" (the play controller's `kargodoldur`)
// and the dropper "_Level5ParcaDus". Expects the HUD of the gameplay scene to exist.
void AddCargoObjects(Engine& engine, PlaySceneObjects& objects);

}  // namespace yokus
