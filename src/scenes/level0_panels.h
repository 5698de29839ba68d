#pragma once
// The end panels, the rating prompt and the pause menu of the gameplay scene.
namespace yokus {

class Engine;
class SceneObject;
class YolCiz;
struct PlaySceneObjects;

void BuildEndPanels(Engine& engine, SceneObject* canvas, YolCiz& yolCiz, PlaySceneObjects& objects);
void BuildPauseMenu(Engine& engine, SceneObject* canvas);

}  // namespace yokus
