/*
 * Turns the scene's colliders into line segments and answers how high the nearest solid lies below
 * or above a point. Refresh has to run before the queries mean anything: it keeps the road lines
 * until the number of pieces or points changes, and gathers the box lines anew on each call. Both
 * sets file their lines in buckets by x, so a query looks through one bucket of each set and
 * combines the two answers.
 */
#include "app/lib/road_view.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/physics/colliders.h"

namespace yokus {

namespace {

constexpr std::string_view kRoadPiece = "MeshPieceFizikyakup";
constexpr std::string_view kCeilingPiece = "UstFizikTekerPatlama";

// With no underscore, find gives npos and substr keeps the whole name, so "zincir" and "zincir_12"
// both yield "zincir".
std::string_view Prefix(std::string_view name) { return name.substr(0, name.find('_')); }

// Boxes, chain links, bridge pieces and hanging blocks: what a wheel can stand on.
bool IsSolidProp(std::string_view name) {
  std::string_view p = Prefix(name);
  return p == "TestKutu" || p == "AltSabit" || p == "zincir";
}

// Interpolates along the line: from (0, 1) to (4, 3), x = 1 gives 1 + 2 * 1 / 4 = 1.5. An upright
// line would divide by zero, so it answers with its upper end.
std::optional<float> YAt(const SolidLine& l, float x) {
  if (x < l.a.x || x > l.b.x) return std::nullopt;
  float dx = l.b.x - l.a.x;
  if (dx <= 1e-6f) return std::max(l.a.y, l.b.y);
  return l.a.y + (l.b.y - l.a.y) * (x - l.a.x) / dx;
}

}  // namespace

void SolidLines::Clear() {
  lines_.clear();
  buckets_.clear();
  firstBucket_ = 0;
}

// Floor, not a plain cast, which rounds toward zero: x = -0.5 belongs to bucket -1, not to bucket
// 0 together with x = 0.5.
int SolidLines::BucketOf(float x) const { return static_cast<int>(std::floor(x / kBucket)); }

void SolidLines::Add(Vec2 p, Vec2 q) {
  if (q.x < p.x) std::swap(p, q);
  // Casting a NaN or infinity to int in BucketOf would be undefined, so such a line is dropped
  // before anything is stored.
  if (!std::isfinite(p.x) || !std::isfinite(q.x) || !std::isfinite(p.y) || !std::isfinite(q.y)) return;
  int index = static_cast<int>(lines_.size());
  lines_.push_back({p, q});
  int from = BucketOf(p.x), to = BucketOf(q.x);
  if (buckets_.empty()) firstBucket_ = from;
  // Growing to the left puts empty buckets in front, so the old ones keep their x: with
  // firstBucket_ at 3, a line starting in bucket 0 inserts three and moves firstBucket_ to 0.
  if (from < firstBucket_) {
    buckets_.insert(buckets_.begin(), firstBucket_ - from, {});
    firstBucket_ = from;
  }
  if (to - firstBucket_ >= static_cast<int>(buckets_.size())) buckets_.resize(to - firstBucket_ + 1);
  // The line is listed in each bucket it crosses, which is why a query needs just one: x from 1 to
  // 5 goes into buckets 0, 1 and 2.
  for (int b = from; b <= to; ++b) buckets_[b - firstBucket_].push_back(index);
}

std::optional<float> SolidLines::HighestAtOrBelow(float x, float ceiling) const {
  int b = BucketOf(x) - firstBucket_;
  if (b < 0 || b >= static_cast<int>(buckets_.size())) return std::nullopt;
  std::optional<float> best;
  for (int i : buckets_[b])
    if (auto y = YAt(lines_[i], x); y && *y <= ceiling && (!best || *y > *best)) best = y;
  return best;
}

// Strictly above, where HighestAtOrBelow accepts equality: a line at y = 2 is ground for a ceiling
// of 2, but not a ceiling over a floor of 2.
std::optional<float> SolidLines::LowestAbove(float x, float floor) const {
  int b = BucketOf(x) - firstBucket_;
  if (b < 0 || b >= static_cast<int>(buckets_.size())) return std::nullopt;
  std::optional<float> best;
  for (int i : buckets_[b])
    if (auto y = YAt(lines_[i], x); y && *y > floor && (!best || *y < *best)) best = y;
  return best;
}

void RoadView::Refresh(Engine& engine) {
  std::vector<EdgeCollider2D*> edges;
  size_t points = 0;
  for (EdgeCollider2D* e : engine.FindComponents<EdgeCollider2D>()) {
    std::string_view n = e->gameObject().name();
    if (n != kRoadPiece && n != kCeilingPiece) continue;
    edges.push_back(e);
    points += e->points().size();
  }
  // Pieces come and go in the streamed worlds; rebuild only when they did.
  if (edges.size() != roadPieces_ || points != roadPointCount_) {
    road_.Clear();
    roadEndX = -1e9f;
    for (EdgeCollider2D* e : edges) {
      const SceneObject& o = e->gameObject();
      const auto& pts = e->points();
      for (size_t i = 0; i + 1 < pts.size(); ++i) {
        // The offset is added in the object's own space, so the object's rotation and scale apply
        // to it too.
        Vec2 a = o.TransformPoint(pts[i] + e->offset()), b = o.TransformPoint(pts[i + 1] + e->offset());
        road_.Add(a, b);
        roadEndX = std::max({roadEndX, a.x, b.x});
      }
    }
    roadPieces_ = edges.size();
    roadPointCount_ = points;
  }

  props_.Clear();
  for (BoxCollider2D* box : engine.FindComponents<BoxCollider2D>()) {
    if (box->isTrigger() || !IsSolidProp(box->gameObject().name())) continue;
    const SceneObject& o = box->gameObject();
    Vec2 h = box->size() * 0.5f, c = box->offset();
    Vec2 corners[4] = {o.TransformPoint({c.x - h.x, c.y - h.y}), o.TransformPoint({c.x + h.x, c.y - h.y}),
                       o.TransformPoint({c.x + h.x, c.y + h.y}), o.TransformPoint({c.x - h.x, c.y + h.y})};
    // The corners go round the box, and the modulo joins the last one back to the first.
    for (int i = 0; i < 4; ++i) props_.Add(corners[i], corners[(i + 1) % 4]);
  }

  // Cleared first, so a finish that has left the scene isn't remembered from an earlier call.
  parkingFinish.reset();
  flagFinish.reset();
  if (SceneObject* f = engine.Find("FinishCollider")) parkingFinish = f->position().xy();
  // A flag at x = -900 or further left counts as not there.
  if (SceneObject* f = engine.Find("Bitis1"))
    if (f->position().x > -900) flagFinish = f->position().xy();
}

std::optional<float> RoadView::GroundAt(float x, float ceiling) const {
  auto r = road_.HighestAtOrBelow(x, ceiling), p = props_.HighestAtOrBelow(x, ceiling);
  if (r && p) return std::max(*r, *p);
  return r ? r : p;
}

std::optional<float> RoadView::CeilingAt(float x, float floor) const {
  auto r = road_.LowestAbove(x, floor), p = props_.LowestAbove(x, floor);
  if (r && p) return std::min(*r, *p);
  return r ? r : p;
}

}  // namespace yokus
