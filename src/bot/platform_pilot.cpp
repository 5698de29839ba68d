/*
 * Chooses the speed to hold on the platform under x, and answers from the scene what that choice
 * rests on: a platform's kind, where its top is now, how a turning box will lie some seconds on.
 * TargetSpeed finds the platform and hands over to the jumping pilot where the row drops enough to
 * fly, else to the rolling one. The scene queries all start from KindOf, whose answers are kept in
 * a ring shared between calls.
 */
#include "bot/platform_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/engine.h"
#include "platform/math/portable_math.h"
#include "session/game_session.h"
#include "worlds/moving_props.h"

namespace yokus {

namespace {

constexpr float kFlatEnough = 8;  // degrees a turning box may lean and still be landed on
// The chain block's collider: 6.2 by 0.65 at scale 3, hung 2.009 below the block's middle.
constexpr float kChainBlockDrop = 2.009048f * 3, kChainBlockHalfThickness = 0.6519042f * 3 / 2;

}  // namespace

PlatformKind PlatformPilot::KindOf(Engine& engine, int n) {
  Seen& seen = kinds_[static_cast<size_t>(n) % kinds_.size()];
  // Platforms 6 and 70 share a slot (70 % 64 = 6), so the number must match too. Unknown is never
  // taken from the ring: a platform built later is found on a later call.
  if (seen.n == n && seen.kind != PlatformKind::Unknown) return seen.kind;
  char name[32];
  std::snprintf(name, sizeof name, "TestKutu_%d", n);
  PlatformKind kind = PlatformKind::Unknown;
  if (SceneObject* box = engine.Find(name)) {
    kind = box->GetComponent<Dondur>() ? PlatformKind::Turning : PlatformKind::Slab;
  } else {
    std::snprintf(name, sizeof name, "AltSabit_%d", n);
    if (engine.Find(name)) kind = PlatformKind::Chain;
  }
  seen = {n, kind};
  return kind;
}

PlatformSpan PlatformPilot::SpanOf(Engine& engine, int n) {
  PlatformSpan span = PlatformSpanOf(n);
  if (KindOf(engine, n) != PlatformKind::Chain) return span;
  // A chain's block hangs where its links let it, and swings once touched.
  char name[32];
  std::snprintf(name, sizeof name, "AltSabit_%d", n);
  SceneObject* block = engine.Find(name);
  if (!block) return span;
  float a = block->rotation() * kDegToRad;
  Vec3 at = block->position();
  // Hanging straight (a = 0) the centre is about 6.03 below the block's position, and the top
  // returned about 5.05 below.
  Vec2 centre{at.x + PortableSin(a) * kChainBlockDrop, at.y - PortableCos(a) * kChainBlockDrop};
  float half = (span.right - span.left) / 2;
  return {centre.x - half, centre.x + half, centre.y + kChainBlockHalfThickness};
}

Dondur* PlatformPilot::SpinnerOf(Engine& engine, int n) {
  if (KindOf(engine, n) != PlatformKind::Turning) return nullptr;
  char name[32];
  std::snprintf(name, sizeof name, "TestKutu_%d", n);
  SceneObject* box = engine.Find(name);
  // The kind may come from the ring while the object is looked up afresh, so this can still be
  // null.
  return box ? box->GetComponent<Dondur>() : nullptr;
}

bool PlatformPilot::FlatAt(Engine& engine, int n, float seconds) {
  Dondur* spin = SpinnerOf(engine, n);
  // A chain's block sags and swings under the car, and may leave it below the next platform.
  if (!spin) return KindOf(engine, n) == PlatformKind::Slab;
  int frames = static_cast<int>(seconds / GameSession::kFrameSeconds);
  float later =
      SpinnerAngleAfter(spin->gameObject().rotation(), spin->aci, spin->speed, GameSession::kFrameSeconds, frames);
  // Upside down counts as flat: at 175 degrees the tilt is 5, under the limit.
  return TiltFromFlat(later) < kFlatEnough;
}

bool PlatformPilot::Crossable(Engine& engine, int n, float seconds, float speed, const CrossingLeans& leans) {
  Dondur* spin = SpinnerOf(engine, n);
  // Anything but a turning box passes, even a platform not found in the scene, which FlatAt turns
  // down.
  if (!spin) return true;
  return CrossableSpinner(spin->gameObject().rotation(), spin->aci, spin->speed, GameSession::kFrameSeconds, seconds,
                          speed, leans);
}

float PlatformPilot::TargetSpeed(Engine& engine, float x, float speed) {
  const int n = PlatformAtX(x);
  if (!JumpedFrom(n)) return RollingSpeed(engine, n, x, speed);
  return JumpSpeed(engine, n, x, speed);
}

}  // namespace yokus
