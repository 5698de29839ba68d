#pragma once
// The end panels, the rating prompt and the pause menu of the gameplay scene.
namespace yokus {

class Engine;
class SceneObject;
class YolCiz;

void BuildEndPanels(Engine& engine, SceneObject* canvas, YolCiz& yolCiz);
void BuildPauseMenu(Engine& engine, SceneObject* canvas);

}  // namespace yokus
