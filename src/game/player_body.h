#pragma once
// The player's car body: the object "Body" tagged "Player" (parked cars have a "Body" too).
namespace yokus {

class Engine;
class SceneObject;

SceneObject* PlayerBody(Engine& engine);

}  // namespace yokus
