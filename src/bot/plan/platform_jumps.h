#pragma once
// The jumps of the platform world, worked out from the row's own table: where each platform
// stands, and at what speed a car that leaves one platform's edge comes down on a later one
// with room for both wheels. Nothing here reads the scene.
#include <optional>

namespace yokus {

// The top of one slab: from `left` to `right` at height `top`.
struct PlatformSpan {
  float left = 0, right = 0, top = 0;
};
// Platform n (counted from 0) as the row builds it.
PlatformSpan PlatformSpanOf(int n);
// The platform whose slab, or the gap after it, holds x (0 before the first).
int PlatformAtX(float x);

// Whether the row drops enough after platform n to fly from it (less, the car rolls across).
bool JumpedFrom(int n);
// The first of platforms n to n + ahead the car flies from; -1 when none is.
int FirstJumpedFrom(int n, int ahead);

// A turning box after `frames` more frames: each frame its turn grows by `growth` × the frame
// time and the box turns by the turn (degrees).
float SpinnerAngleAfter(float angle, float turn, float growth, float frameSeconds, int frames);
// How far a slab at `angle` degrees lies from flat (0 to 90; upside down is flat too).
float TiltFromFlat(float angle);

// Seconds to cover `distance` from `speed` toward `target` speed, speeding up at
// `acceleration` and slowing down at once (locked wheels stop a car quickly).
float ArrivalSeconds(float distance, float speed, float target, float acceleration);

// The leans (degrees, near end down; below 0 its near end is up) at which a turning box can be driven across: met a
// little past flat it is a ramp the car runs up and leaves in a low hop; flat or its near end
// higher, a step that stops the wheels.
struct CrossingLeans {
  float least = 1, most = 22;  // when the car reaches it
  float mostLeaving = 30;      // when the car leaves it
};
// Whether a turning box at `angle` (its turn `turn` and growth as for SpinnerAngleAfter) can be
// driven across when the car reaches it in `seconds` at `speed`: it leans a little, its
// near end down, and still does when the car leaves it.
bool CrossableSpinner(float angle, float turn, float growth, float frameSeconds, float seconds, float speed,
                      const CrossingLeans& leans = {});

// The lean (0 to 180, near end going down) of a turning box `seconds` from now.
float SpinnerLeanAfter(float angle, float turn, float growth, float frameSeconds, float seconds);
// A lean of 0 to 180 as -90 to 90: below 0 the box's near end is up.
float SignedLean(float lean);
// Where a car leaving a ramp that leans `leanDegrees` at `speed` comes down again on ground
// `drop` lower: the x beyond the ramp's end.
float HopLength(float speed, float leanDegrees, float drop, float gravity);
// Whether a body coming down at x has room on its platform for both wheels, `margin` spare.
bool RoomToLand(float x, float margin);

// The most a car may go `distance` before a point to be down to `arrival` there, braking at
// `deceleration` (`arrival` past it).
float SlowingSpeed(float distance, float arrival, float deceleration);

// The speeds a car at `speed` can have after `distance` more of slab, speeding up or braking
// all the way: [low, high], low 0 when it can stop.
struct SpeedRange {
  float low = 0, high = 0;
};
SpeedRange ReachableSpeeds(float speed, float distance, float acceleration, float braking, float topSpeed);
// The speed at which the body, leaving the right edge of `from`, comes down at `x` on a top
// at `top` (none when that is not below `from`).
std::optional<float> SpeedToComeDownAt(const PlatformSpan& from, float x, float top, float gravity);

// Where a wheel that leaves an edge at `edgeX`, `top` high, at `speed` meets a slab top that
// passes through (`middleX`, `middleTop`) leaning `leanDegrees` (its far end up): the x of the
// first meeting, none when the path never meets it.
std::optional<float> TouchDownX(float edgeX, float top, float speed, float middleX, float middleTop, float leanDegrees,
                                float gravity);

struct JumpPlan {
  float speed = 0;     // leave the edge at this speed
  float seconds = 0;   // in the air until the wheels touch down
  float landingX = 0;  // where the body comes down
};
// The speeds at which the body leaving the right edge of platform `from` comes down on
// platform `to` with `margin` of slab at either wheel: [low, high]; none when the drop is too
// small to fly or the window is empty.
struct SpeedWindow {
  float low = 0, high = 0;
  float seconds = 0;  // in the air
};
std::optional<SpeedWindow> JumpWindow(const PlatformSpan& from, const PlatformSpan& to, float gravity, float margin);

// The speed at which a car body leaving the right edge of platform `from` level at `rideHeight`
// above the slab comes down on platform `to` with `margin` of slab before its rear wheel; none
// when that needs more than `topSpeed` or the drop is too small to fly (it rolls across).
std::optional<JumpPlan> PlanJump(int from, int to, float gravity, float margin, float topSpeed);
// Whether leaving the edge of `from` at `speed` brings the body down on `to` with `margin` of
// slab at either wheel.
bool LandsOn(int from, int to, float speed, float gravity, float margin);

}  // namespace yokus
