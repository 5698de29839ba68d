#pragma once
// The shaping buttons of world 2: steeper and flatter ramp on the left, and "go" on the right
// where the gas pedal takes over once shaping ends.
namespace yokus {

class Engine;
class SceneObject;
class YolCiz;
struct PlaySceneObjects;

// Builds the panel on `canvas`, switched off, and stores it as the controller's `yolcizbuton`.
SceneObject* BuildRampPanel(Engine& engine, SceneObject* canvas, YolCiz& yolCiz, PlaySceneObjects& objects);

}  // namespace yokus
