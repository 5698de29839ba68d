/*
 * Checks the mapping between view fractions and world points in both directions, and then that the
 * projection matrix agrees with it. Fractions run from 0 at the left and bottom to 1 at the right
 * and top, and the camera looks along +z. The expected numbers come from plain trigonometry on the
 * vertical field of view.
 */
#include "platform/render/camera_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/mat4.h"

namespace yokus {
namespace {

constexpr float kAspect = 16.0f / 9.0f;

TEST(CameraMath, DefaultFramingPutsTargetTwentyAheadAtThirtyPercentAndCentred) {
  CameraView camera;  // at the origin, 60° vertical view
  Vec3 w = ViewportToWorld(camera, kAspect, 0.3f, 0.5f, 20);
  // Half of the 60° view is 30°, so at distance 20 the view reaches about 11.55 up and down. At
  // 16:9 the point 30 % across then lies at about x = -8.2.
  float halfHeight = 20 * std::tan(30 * kDegToRad);
  EXPECT_FLOAT_EQ(w.z, 20);
  EXPECT_NEAR(w.y, 0, 1e-5);
  // 30 % of the width from the left edge: 0.2 of the full width left of centre.
  EXPECT_NEAR(w.x, -0.4f * halfHeight * kAspect, 1e-4);
  Vec3 left = ViewportToWorld(camera, kAspect, 0, 0.5f, 20), right = ViewportToWorld(camera, kAspect, 1, 0.5f, 20);
  EXPECT_NEAR((w.x - left.x) / (right.x - left.x), 0.3f, 1e-5);
}

// fx and fy are view fractions; distance is measured along z, not along the slanted line to the
// point.
struct RoundTrip {
  Vec3 cameraPosition;
  float fov, aspect, fx, fy, distance;
};

class CameraRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(CameraRoundTrip, WorldToViewportUndoesViewportToWorld) {
  const RoundTrip& c = GetParam();
  CameraView camera{c.cameraPosition, c.fov};
  Vec3 w = ViewportToWorld(camera, c.aspect, c.fx, c.fy, c.distance);
  EXPECT_NEAR(w.z - c.cameraPosition.z, c.distance, 1e-4);
  Vec2 back = WorldToViewport(camera, c.aspect, w);
  EXPECT_NEAR(back.x, c.fx, 1e-4);
  EXPECT_NEAR(back.y, c.fy, 1e-4);
}

// The last row uses fractions outside 0..1: points beyond the edge of the view must map back as
// they are, without clamping.
INSTANTIATE_TEST_SUITE_P(Cases, CameraRoundTrip,
                         testing::Values(RoundTrip{{0, 0, 0}, 60, kAspect, 0.3f, 0.5f, 20},
                                         RoundTrip{{42.7f, 70.4f, -48.8f}, 60, kAspect, 0.1f, 0.9f, 48.8f},
                                         RoundTrip{{-5, 3, 2}, 45, 0.5f, 1, 0, 3},
                                         RoundTrip{{100, -20, 0}, 90, 2.0f, -0.5f, 1.5f, 700}));

// The field of view is vertical, so doubling the aspect doubles the corner's x at distance 10 from
// about 5.77 to 11.55 and leaves y alone.
TEST(CameraMath, AspectWidensTheViewButNotItsHeight) {
  CameraView camera;
  Vec3 narrowCorner = ViewportToWorld(camera, 1.0f, 1, 1, 10);
  Vec3 wideCorner = ViewportToWorld(camera, 2.0f, 1, 1, 10);
  EXPECT_NEAR(wideCorner.x, 2 * narrowCorner.x, 1e-4);
  EXPECT_FLOAT_EQ(wideCorner.y, narrowCorner.y);
  // One point is seen nearer the centre in the wider view.
  Vec3 p{3, 1, 10};
  EXPECT_LT(std::abs(WorldToViewport(camera, 2.0f, p).x - 0.5f), std::abs(WorldToViewport(camera, 1.0f, p).x - 0.5f));
  EXPECT_FLOAT_EQ(WorldToViewport(camera, 2.0f, p).y, WorldToViewport(camera, 1.0f, p).y);
}

TEST(CameraMath, PointNotInFrontOfTheCameraHasNoViewportPlace) {
  CameraView camera{{0, 0, 5}};
  // z = 5 lies in the camera's own plane, where the mapping would divide by zero. Points behind it
  // would otherwise yield plausible but mirrored places, so NaN marks them and callers must check
  // for it.
  for (float z : {5.0f, 0.0f, -10.0f}) {
    Vec2 v = WorldToViewport(camera, kAspect, {1, 1, z});
    EXPECT_TRUE(std::isnan(v.x) && std::isnan(v.y)) << "z = " << z;
  }
}

// The GL projection must agree with the mapping the game frames its camera by.
TEST(CameraMath, ViewProjectionMapsViewFractionsToClipSpace) {
  CameraView camera{{42.7f, 70.4f, -48.8f}, 60, 0.3f, 1000};
  Mat4 vp = ViewProjection(camera, kAspect);
  for (auto [fx, fy, d] : {std::tuple{0.3f, 0.5f, 20.0f}, {0.0f, 1.0f, 48.8f}, {0.9f, 0.1f, 500.0f}}) {
    // The third component serves as the perspective divisor. Clip space runs from -1 to 1, so a
    // fraction of 0.3 must come out as 2 * 0.3 - 1 = -0.4.
    Vec3 clip = TransformPoint(vp, ViewportToWorld(camera, kAspect, fx, fy, d));
    EXPECT_NEAR(clip.x / clip.z, 2 * fx - 1, 1e-4);
    EXPECT_NEAR(clip.y / clip.z, 2 * fy - 1, 1e-4);
  }
}

}  // namespace
}  // namespace yokus
