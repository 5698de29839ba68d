#pragma once
// Where view fractions lie in the world and back, for a perspective camera looking along +z.
// Fractions: (0, 0) is the bottom-left corner of the view, (1, 1) the top-right.
#include "platform/core/math.h"
#include "platform/render/render_types.h"

namespace yokus {

// The world point seen at view fractions (fx, fy) that lies `distance` in front of the camera.
Vec3 ViewportToWorld(const CameraView& camera, float aspect, float fx, float fy, float distance);
// The view fractions at which p is seen; (NaN, NaN) when p is not in front of the camera.
Vec2 WorldToViewport(const CameraView& camera, float aspect, Vec3 p);

}  // namespace yokus
