#pragma once
// The moving scenery of the road scenes: clouds and balloons behind the road, the aeroplane
// with its banner, and wooden signs that clatter over when something runs into them.
#include <vector>

#include "worlds/sky_decor.h"

namespace yokus {

class Engine;
class SceneObject;

// Clouds and far balloons of `sky`, children of "Main Camera" so they stay in view.
void AddSkyDrifters(Engine& engine, const SkyDecor& sky);
// The banner plane, a UI element on `canvas`; it first crosses the screen after 15 s.
SceneObject* AddBannerPlane(Engine& engine, SceneObject* canvas);
// A sign standing on the road at `x`, put down on the road surface before the first frame, in
// the listed worlds only (any world when the list is empty).
SceneObject* AddRoadSign(Engine& engine, float x, std::vector<int> worlds = {});

}  // namespace yokus
