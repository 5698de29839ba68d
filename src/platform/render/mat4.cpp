/*
 * Builds the model, view-projection and pixel matrices and multiplies them. Vectors are columns,
 * so in a product the right-hand matrix applies first. Builders start from the identity that Mat4
 * defaults to and write only the entries that differ.
 */
#include "platform/render/mat4.h"

#include <cmath>

namespace yokus {

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, col);
      r.at(row, col) = sum;
    }
  return r;
}

Vec3 TransformPoint(const Mat4& m, Vec3 p) {
  float x = m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3);
  float y = m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3);
  float w = m.at(3, 0) * p.x + m.at(3, 1) * p.y + m.at(3, 2) * p.z + m.at(3, 3);
  // The third component is w, not depth; nothing is divided by it here.
  return {x, y, w};
}

Mat4 ModelMatrix(const Transform2D& t) {
  float c = std::cos(t.rotationZDegrees * kDegToRad), s = std::sin(t.rotationZDegrees * kDegToRad);
  Mat4 r;
  // Scale applies first, then rotation, then translation, so scaling follows the object's own
  // axes.
  r.at(0, 0) = c * t.scale.x;
  r.at(0, 1) = -s * t.scale.y;
  r.at(1, 0) = s * t.scale.x;
  r.at(1, 1) = c * t.scale.y;
  r.at(0, 3) = t.position.x;
  r.at(1, 3) = t.position.y;
  r.at(2, 3) = t.position.z;
  return r;
}

Mat4 ViewProjection(const CameraView& camera, float aspect) {
  float f = 1.0f / std::tan(camera.fovYDegrees * kDegToRad * 0.5f);
  float n = camera.nearZ, fa = camera.farZ;
  // The eye looks along +z, so view depth is z itself and w = z: no handedness flip needed.
  Mat4 p;
  p.at(0, 0) = f / aspect;
  p.at(1, 1) = f;
  // Together with the next entry this maps z = n to -1 and z = fa to 1 after division by w.
  p.at(2, 2) = (fa + n) / (fa - n);
  p.at(2, 3) = -2 * fa * n / (fa - n);
  p.at(3, 2) = 1;
  // Clears the identity's 1, so that w is exactly z.
  p.at(3, 3) = 0;
  Mat4 view;
  view.at(0, 3) = -camera.position.x;
  view.at(1, 3) = -camera.position.y;
  view.at(2, 3) = -camera.position.z;
  return p * view;
}

Mat4 PixelProjection(int width, int height) {
  Mat4 p;
  p.at(0, 0) = 2.0f / static_cast<float>(width);
  // The negative scale flips y: pixel (0, 0) lands at (-1, 1) and (width, height) at (1, -1).
  p.at(1, 1) = -2.0f / static_cast<float>(height);
  p.at(0, 3) = -1;
  p.at(1, 3) = 1;
  return p;
}

}  // namespace yokus
