/*
 * Converts between view fractions and world points by scaling the view's half height per unit with
 * the distance ahead of the camera.
 */
#include "platform/render/camera_math.h"

#include <cmath>
#include <limits>

namespace yokus {
namespace {
// Half the view's height at one unit in front of the camera.
float HalfHeightPerUnit(const CameraView& camera) { return std::tan(camera.fovYDegrees * kDegToRad * 0.5f); }
}  // namespace

Vec3 ViewportToWorld(const CameraView& camera, float aspect, float fx, float fy, float distance) {
  // With a 90 degree view, aspect 2 and distance 10, halfH is 10 and halfW 20, so fx 0.75 lies 10
  // right of the camera.
  float halfH = HalfHeightPerUnit(camera) * distance;
  float halfW = halfH * aspect;
  return {camera.position.x + (2 * fx - 1) * halfW, camera.position.y + (2 * fy - 1) * halfH,
          camera.position.z + distance};
}

Vec2 WorldToViewport(const CameraView& camera, float aspect, Vec3 p) {
  float distance = p.z - camera.position.z;
  // Written negated so that a NaN distance is caught too.
  if (!(distance > 0)) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    return {nan, nan};
  }
  float halfH = HalfHeightPerUnit(camera) * distance;
  float halfW = halfH * aspect;
  return {0.5f + (p.x - camera.position.x) / (2 * halfW), 0.5f + (p.y - camera.position.y) / (2 * halfH)};
}

}  // namespace yokus
