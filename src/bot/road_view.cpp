/*
 * Turns the scene's road pieces and solid props into plain lines and answers queries on them: the
 * ground or ceiling at an x, whether a box is blocked, what motion carries a wheel. Refresh comes
 * first: it finds the colliders again when the scene version has changed, rebuilds the road lines
 * when their counts have, then reads the props and works out each one's motion from its past
 * poses. The queries change nothing; they join the bucketed road lines, which stand still, with
 * the props' sides, moved ahead by the seconds asked for. Indices into props_ tie a prop to its
 * resting sides and its place in byX_.
 */
#include "bot/road_view.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "game/object_names.h"
#include "platform/core/engine.h"
#include "platform/math/portable_math.h"
#include "platform/physics/colliders.h"

namespace yokus {

namespace {

// These two are compared with an object's whole name; props are matched by the part before the
// first underscore.
constexpr std::string_view kRoadPiece = "MeshPieceFizikyakup";
constexpr std::string_view kCeilingPiece = "UstFizikTekerPatlama";

// Without an underscore find gives npos and substr keeps the whole name, so TestKutu and
// TestKutu_2 both come out as TestKutu.
std::string_view Prefix(std::string_view name) { return name.substr(0, name.find('_')); }

// Boxes, chain links, bridge pieces and hanging blocks: what a wheel can stand on.
bool IsSolidProp(std::string_view name) {
  std::string_view p = Prefix(name);
  return p == "TestKutu" || p == "AltSabit" || p == "zincir";
}

// An empty `y` leaves `best` alone, and so does an equal one: the first of two equal heights
// stays.
void Consider(std::optional<float>& best, std::optional<float> y, bool higher) {
  if (y && (!best || (higher ? *y > *best : *y < *best))) best = y;
}

}  // namespace

std::optional<float> LineHeightAt(const SolidLine& l, float x) {
  if (x < l.a.x || x > l.b.x) return std::nullopt;
  float dx = l.b.x - l.a.x;
  // So narrow a line counts as upright; dividing by its width would give a wild height or none.
  if (dx <= 1e-6f) return std::max(l.a.y, l.b.y);
  return l.a.y + (l.b.y - l.a.y) * (x - l.a.x) / dx;
}

bool LineCrossesBox(const SolidLine& l, Vec2 low, Vec2 high) {
  // Liang-Barsky: clip the line's parameter range to the box's four sides.
  float t0 = 0, t1 = 1;
  // Each side limits the stretch of the line that may lie inside, as a share of its length. For a
  // line from (0, 0) to (4, 0) and a box from (1, -1) to (2, 1), the left side raises t0 to 0.25
  // and the right side lowers t1 to 0.5, so it crosses. A line wholly inside keeps 0 to 1 and
  // counts too.
  Vec2 d = l.b - l.a;
  const float p[4] = {-d.x, d.x, -d.y, d.y};
  const float q[4] = {l.a.x - low.x, high.x - l.a.x, l.a.y - low.y, high.y - l.a.y};
  for (int i = 0; i < 4; ++i) {
    // The line runs along this pair of sides, so it never meets them: it is either outside for its
    // whole length or not limited by them at all.
    if (std::abs(p[i]) < 1e-9f) {
      if (q[i] < 0) return false;
      continue;
    }
    float r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

void SolidLines::Clear() {
  lines_.clear();
  buckets_.clear();
  firstBucket_ = 0;
}

// Floor, not a plain cast, keeps the buckets equally wide left of zero: x = -0.5 falls in bucket
// -1, where a cast would put it in 0 along with x = 0.5.
int SolidLines::BucketOf(float x) const { return static_cast<int>(std::floor(x / kBucket)); }

void SolidLines::Add(Vec2 p, Vec2 q) {
  if (q.x < p.x) std::swap(p, q);
  // An end that is not finite has no bucket number that fits an int, so such a line is dropped
  // before it can reach BucketOf.
  if (!std::isfinite(p.x) || !std::isfinite(q.x) || !std::isfinite(p.y) || !std::isfinite(q.y)) return;
  int index = static_cast<int>(lines_.size());
  lines_.push_back({p, q});
  int from = BucketOf(p.x), to = BucketOf(q.x);
  if (buckets_.empty()) firstBucket_ = from;
  // buckets_[0] stands for bucket firstBucket_, so a line farther left needs room in front. With
  // firstBucket_ at 1, a line starting at x = -0.5 (bucket -1) puts two empty buckets before the
  // rest.
  if (from < firstBucket_) {
    buckets_.insert(buckets_.begin(), firstBucket_ - from, {});
    firstBucket_ = from;
  }
  if (to - firstBucket_ >= static_cast<int>(buckets_.size())) buckets_.resize(to - firstBucket_ + 1);
  // The line is listed in every bucket it spans, which is why a query at a single x need look in
  // just one.
  for (int b = from; b <= to; ++b) buckets_[b - firstBucket_].push_back(index);
}

std::optional<float> SolidLines::HighestAtOrBelow(float x, float ceiling) const {
  int b = BucketOf(x) - firstBucket_;
  if (b < 0 || b >= static_cast<int>(buckets_.size())) return std::nullopt;
  std::optional<float> best;
  for (int i : buckets_[b])
    if (auto y = LineHeightAt(lines_[i], x); y && *y <= ceiling) Consider(best, y, true);
  return best;
}

std::optional<float> SolidLines::LowestAbove(float x, float floor) const {
  int b = BucketOf(x) - firstBucket_;
  if (b < 0 || b >= static_cast<int>(buckets_.size())) return std::nullopt;
  std::optional<float> best;
  for (int i : buckets_[b])
    if (auto y = LineHeightAt(lines_[i], x); y && *y > floor) Consider(best, y, false);
  return best;
}

bool SolidLines::AnyInBox(Vec2 low, Vec2 high) const {
  // Clamping to the buckets that exist leaves an empty range, and so no hit, when the box lies
  // beyond either end or no line has been added.
  int from = std::max(BucketOf(low.x) - firstBucket_, 0);
  int to = std::min(BucketOf(high.x) - firstBucket_, static_cast<int>(buckets_.size()) - 1);
  for (int b = from; b <= to; ++b)
    for (int i : buckets_[b])
      if (LineCrossesBox(lines_[i], low, high)) return true;
  return false;
}

bool PropBox::moving() const {
  // The sideways and upward speeds are added, so 0.3 and 0.2 together count as moving though
  // neither passes 0.4 alone. An unsteady prop has zero velocity here, hence its own test.
  return unsteady || std::abs(velocity.x) + std::abs(velocity.y) > 0.4f || std::abs(angularVelocity) > 1.5f;
}

std::array<SolidLine, 4> PropBox::SidesAt(float seconds) const {
  Vec2 c = centre + velocity * seconds;
  float r = rotation + angularVelocity * seconds;
  Vec2 local[4] = {
      {-halfSize.x, -halfSize.y}, {halfSize.x, -halfSize.y}, {halfSize.x, halfSize.y}, {-halfSize.x, halfSize.y}};
  float cosR = PortableCos(r * kDegToRad), sinR = PortableSin(r * kDegToRad);  // as Rotate has them
  Vec2 world[4];
  for (Vec2& v : local) v = {v.x * cosR - v.y * sinR, v.x * sinR + v.y * cosR};
  for (int i = 0; i < 4; ++i) world[i] = c + local[i];
  std::array<SolidLine, 4> sides;
  for (int i = 0; i < 4; ++i) {
    Vec2 p = world[i], q = world[(i + 1) % 4];
    // LineHeightAt relies on a.x <= b.x; without the swap, sides that run leftwards round the box
    // would span no x.
    if (q.x < p.x) std::swap(p, q);
    sides[i] = {p, q};
  }
  return sides;
}

void RoadView::Looks::push_back(Pose p) {
  if (count_ < kLooks) {
    poses_[(first_ + count_++) % kLooks] = p;
    return;
  }
  // Once full, the oldest pose sits at first_: the new one takes its place and first_ moves on, so
  // index 0 is again the oldest.
  poses_[first_] = p;
  first_ = (first_ + 1) % kLooks;
}

void RoadView::Refresh(Engine& engine, float stepSeconds) {
  // The collider pointers are kept from one Refresh to the next, so the version has to be compared
  // before any of them is read.
  if (engine.sceneVersion() != seenScene_) {
    FindPiecesAndProps(engine);
    seenScene_ = engine.sceneVersion();
  }
  size_t points = 0;
  for (const EdgeCollider2D* e : pieces_) points += e->points().size();
  // Pieces come and go in the streamed worlds; rebuild only when they did.
  if (pieces_.size() != roadPieces_ || points != roadPointCount_) {
    road_.Clear();
    roadEndX = -1e9f;
    for (const EdgeCollider2D* e : pieces_) {
      const SceneObject& o = e->gameObject();
      const auto& pts = e->points();
      for (size_t i = 0; i + 1 < pts.size(); ++i) {
        // The offset is in the collider's own axes, so it is added before the transform, which
        // then scales and turns it along with the point.
        Vec2 a = o.TransformPoint(pts[i] + e->offset()), b = o.TransformPoint(pts[i + 1] + e->offset());
        road_.Add(a, b);
        roadEndX = std::max({roadEndX, a.x, b.x});
      }
    }
    roadPieces_ = pieces_.size();
    roadPointCount_ = points;
  }
  ReadProps(stepSeconds);

  parking.reset();
  flagFinish.reset();
  if (SceneObject* f = engine.Find(kFinishCollider)) {
    auto leftEdge = [&](const char* part) -> std::optional<float> {
      SceneObject* o = f->FindDescendant(part);
      BoxCollider2D* zone = o ? o->GetComponent<BoxCollider2D>() : nullptr;
      if (!zone) return std::nullopt;
      // Half the width is taken off before the transform: offset 1 and width 4 give a local x of
      // -1.
      return o->TransformPoint(zone->offset() - Vec2{zone->size().x * 0.5f, 0}).x;
    };
    auto entry = leftEdge("bitisalani1"), exit = leftEdge("bitiscikis");
    // Both parts must be found; with one missing, parking stays empty as reset above.
    if (entry && exit) parking = Parking{*entry, *exit};
  }
  if (SceneObject* f = engine.Find(kBitis1))
    if (f->position().x > -900) flagFinish = f->position().xy();
}

void RoadView::FindPiecesAndProps(Engine& engine) {
  // Effects come and go every few frames: the lists keep their room.
  engine.FindComponents(edgesFound_);
  pieces_.clear();
  for (const EdgeCollider2D* e : edgesFound_) {
    std::string_view n = e->gameObject().name();
    if (n == kRoadPiece || n == kCeilingPiece) pieces_.push_back(e);
  }
  // A prop keeps its looks while it stays in the scene.
  previous_.swap(tracked_);
  tracked_.clear();
  // Sorted by collider address, so that each box found below can look up its earlier entry by
  // binary search.
  std::sort(previous_.begin(), previous_.end(),
            [](const TrackedProp& a, const TrackedProp& b) { return a.box < b.box; });
  engine.FindComponents(boxesFound_);
  for (const BoxCollider2D* box : boxesFound_) {
    if (box->isTrigger() || !IsSolidProp(box->gameObject().name())) continue;
    TrackedProp t{box, {}};
    auto it = std::lower_bound(previous_.begin(), previous_.end(), box,
                               [](const TrackedProp& p, const BoxCollider2D* b) { return p.box < b; });
    // A box that was not there before starts with no looks and so counts as still until its second
    // reading.
    if (it != previous_.end() && it->box == box) t.looks = it->looks;
    tracked_.push_back(t);
  }
}

void RoadView::ReadProps(float stepSeconds) {
  props_.clear();
  restingSides_.clear();
  widest_ = fastest_ = 0;
  for (TrackedProp& t : tracked_) {
    const BoxCollider2D* box = t.box;
    const SceneObject& o = box->gameObject();
    Vec3 s = o.lossyScale();
    PropBox p;
    p.centre = o.TransformPoint(box->offset());
    p.halfSize = {std::abs(box->size().x * s.x) * 0.5f, std::abs(box->size().y * s.y) * 0.5f};
    p.rotation = o.rotation();
    const Looks& seen = t.looks;
    if (!seen.empty() && stepSeconds > 0) {
      auto motion = [&](const Pose& then, size_t looksAgo, Vec2& v, float& w) {
        // The looks are taken to be evenly spaced by the current step: 15 looks ago at 1/60 s is a
        // quarter second.
        float span = stepSeconds * static_cast<float>(looksAgo);
        v = (p.centre - then.centre) * (1 / span);
        // The remainder takes the short way round: from 359 to 1 degrees is a turn of 2, not -358.
        w = std::remainder(p.rotation - then.rotation, 360.0f) / span;
      };
      size_t recent = std::min(kRecentLooks, seen.size());
      Vec2 vShort, vLong;
      float wShort = 0, wLong = 0;
      // The newest kept look is one step old, so the one at size - recent is `recent` steps old.
      // Up to 15 looks, this and front() are the same pose, and both measures agree.
      motion(seen[seen.size() - recent], recent, vShort, wShort);
      motion(seen.front(), seen.size(), vLong, wLong);
      // The slack grows with the speed: a recent 1.0 allows a difference of 0.45, so a long-term
      // 0.6 is steady and 0.5 is not.
      auto close = [](float a, float b) { return std::abs(a - b) <= 0.3f * std::abs(a) + 0.15f; };
      bool steady = close(vShort.x, vLong.x) && close(vShort.y, vLong.y) && close(wShort, wLong);
      p.unsteady = !steady;
      if (steady) {
        p.velocity = vShort;
        p.angularVelocity = wShort;
      }
    }
    // Added after the motion is worked out; sooner, the newest look would be the present pose and
    // the step counts above would be one off.
    t.looks.push_back({p.centre, p.rotation});
    props_.push_back(p);
    restingSides_.push_back(p.SidesAt(0));
    widest_ = std::max({widest_, p.halfSize.x, p.halfSize.y});
    fastest_ = std::max(fastest_, std::abs(p.velocity.x));
  }
  byX_.clear();
  // A NaN centre would break the ordering that the sort and the binary search in ForPropsNear
  // depend on.
  for (size_t i = 0; i < props_.size(); ++i)
    if (std::isfinite(props_[i].centre.x)) byX_.push_back(static_cast<int>(i));
  std::sort(byX_.begin(), byX_.end(), [this](int a, int b) { return props_[a].centre.x < props_[b].centre.x; });
}

// How far from its centre a prop may reach within `seconds`: its size, turned any way, and its drift.
static float Reach(const PropBox& p, float seconds) {
  // A corner lies at most 1.41 times the larger half size from the centre, so 1.5 covers any turn:
  // a half size of 2 by 2 has corners 2.83 away and a reach of 3.
  return std::max(p.halfSize.x, p.halfSize.y) * 1.5f + std::abs(p.velocity.x) * seconds;
}

// A prop's sides reach no farther than its Reach from its centre; this narrows the walk
// to the props that could (by the widest and fastest prop, with a metre to spare).
template <class F>
void RoadView::ForPropsNear(float fromX, float toX, float seconds, F&& f) const {
  // With widest_ 2, fastest_ 1 and half a second ahead this is 4.5, so a query at x = 10 visits
  // centres from 5.5 to 14.5.
  float reach = widest_ * 1.5f + fastest_ * std::abs(seconds) + 1;
  auto first = std::lower_bound(byX_.begin(), byX_.end(), fromX - reach,
                                [this](int i, float x) { return props_[i].centre.x < x; });
  for (auto it = first; it != byX_.end() && props_[*it].centre.x <= toX + reach; ++it) f(*it);
}

// A prop at rest stands the same at any time: its sides are worked out once a look.
std::array<SolidLine, 4> RoadView::SidesOf(size_t i, float seconds) const {
  const PropBox& p = props_[i];
  if (p.velocity == Vec2{} && p.angularVelocity == 0) return restingSides_[i];
  return p.SidesAt(seconds);
}

bool RoadView::anyPropMoving() const {
  return std::any_of(props_.begin(), props_.end(), [](const PropBox& p) { return p.moving(); });
}

std::optional<float> RoadView::GroundAt(float x, float ceiling, float seconds) const {
  // The road's answer is the starting point, and a prop's side replaces it only where it is higher
  // yet still within `ceiling`.
  std::optional<float> best = road_.HighestAtOrBelow(x, ceiling);
  ForPropsNear(x, x, seconds, [&](size_t i) {
    const PropBox& p = props_[i];
    if (std::abs(x - p.centre.x) > Reach(p, seconds)) return;
    for (const SolidLine& side : SidesOf(i, seconds))
      if (auto y = LineHeightAt(side, x); y && *y <= ceiling) Consider(best, y, true);
  });
  return best;
}

bool RoadView::SolidIn(Vec2 low, Vec2 high, float seconds) const {
  if (road_.AnyInBox(low, high)) return true;
  bool found = false;
  ForPropsNear(low.x, high.x, seconds, [&](size_t i) {
    const PropBox& p = props_[i];
    float reach = Reach(p, seconds);
    // ForPropsNear cannot be stopped early, so once something is found the remaining props are
    // passed over here.
    if (found || p.centre.x + reach < low.x || p.centre.x - reach > high.x) return;
    for (const SolidLine& side : SidesOf(i, seconds))
      if (LineCrossesBox(side, low, high)) found = true;
  });
  return found;
}

Vec2 RoadView::CarryAt(float x, float y, float seconds) const {
  // The first prop in scene order that carries the wheel, as a walk over all of them finds.
  size_t carrier = props_.size();
  ForPropsNear(x, x, seconds, [&](size_t i) {
    const PropBox& p = props_[i];
    // Props arrive in order of x, not of index, so a later one may still win if its index is
    // lower. Unsteady props are left out because their velocity is not known.
    if (i > carrier || !p.moving() || p.unsteady) return;
    for (const SolidLine& side : SidesOf(i, seconds))
      if (auto h = LineHeightAt(side, x); h && std::abs(*h - y) < 0.1f) carrier = i;
  });
  return carrier < props_.size() ? props_[carrier].velocity : Vec2{};
}

std::optional<float> RoadView::CeilingAt(float x, float floor, float seconds) const {
  std::optional<float> best = road_.LowestAbove(x, floor);
  ForPropsNear(x, x, seconds, [&](size_t i) {
    const PropBox& p = props_[i];
    if (std::abs(x - p.centre.x) > Reach(p, seconds)) return;
    // Strictly above `floor`, so the surface a caller stands on is not taken for its own ceiling;
    // GroundAt, in contrast, accepts a height equal to its limit.
    for (const SolidLine& side : SidesOf(i, seconds))
      if (auto y = LineHeightAt(side, x); y && *y > floor) Consider(best, y, false);
  });
  return best;
}

}  // namespace yokus
