#pragma once
// 4×4 matrices in the column-major layout GL uniforms take.
#include <array>

#include "platform/core/math.h"
#include "platform/render/render_types.h"

namespace yokus {

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
};

Mat4 operator*(const Mat4& a, const Mat4& b);
// Clip-space x, y and w of p (z is not needed by callers outside GL).
Vec3 TransformPoint(const Mat4& m, Vec3 p);

Mat4 ModelMatrix(const Transform2D& t);
// Perspective looking along +z with y up; x grows to the right of the picture.
Mat4 ViewProjection(const CameraView& camera, float aspect);
// Pixels with the origin at the top-left corner and y down.
Mat4 PixelProjection(int width, int height);

}  // namespace yokus
