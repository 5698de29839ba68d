#pragma once
// The world select's "My levels" button (among the world cards of `worlds`) and screen.
namespace yokus {

class Engine;
class SceneObject;

void BuildMyLevels(Engine& e, SceneObject* canvas, SceneObject* worlds);

}  // namespace yokus
