#include "host/physics/geometry/Cast.h"

#include "host/math/Mathf.h"
#include "host/physics/geometry/BoxSeparation.h"
#include "host/physics/geometry/ClosestPoints.h"
#include "host/physics/geometry/Overlap.h"
#include "host/physics/geometry/RayCasts.h"

namespace host::physics::geometry {

namespace {
constexpr float kInverseGoldenRatio = 0.618034f;
constexpr int kMaxSearchSteps = 64;
constexpr float kRelativeTolerance = 1e-6f;

// A convex gap that changes by at most the distance travelled (a unit direction) stays above this between two
// probes.
float LowestBetween(float from, float gapFrom, float to, float gapTo) { return 0.5f * (gapFrom + gapTo - (to - from)); }

// A travel in (0, maxDistance] where the gap is closed, searching towards the gap's minimum.
template <class Gap>
std::optional<float> FindClosed(const Gap& gap, float maxDistance, float gapAtStart, float gapAtEnd, float tolerance) {
  float a = 0.0f;
  float gapA = gapAtStart;
  float b = maxDistance;
  float gapB = gapAtEnd;
  float c = b - kInverseGoldenRatio * (b - a);
  float gapC = gap(c);
  float d = a + kInverseGoldenRatio * (b - a);
  float gapD = gap(d);
  for (int step = 0; step < kMaxSearchSteps; ++step) {
    if (gapC <= 0.0f) return c;
    if (gapD <= 0.0f) return d;
    const bool stayOpen = LowestBetween(a, gapA, c, gapC) > 0.0f && LowestBetween(c, gapC, d, gapD) > 0.0f &&
                          LowestBetween(d, gapD, b, gapB) > 0.0f;
    if (stayOpen || b - a <= tolerance) return std::nullopt;
    if (gapC < gapD) {
      b = d;
      gapB = gapD;
      d = c;
      gapD = gapC;
      c = b - kInverseGoldenRatio * (b - a);
      gapC = gap(c);
    } else {
      a = c;
      gapA = gapC;
      c = d;
      gapC = gapD;
      d = a + kInverseGoldenRatio * (b - a);
      gapD = gap(d);
    }
  }
  return std::nullopt;
}

// The first travel at which a convex gap that is open at the start closes. The gap is convex because each
// shape is convex and they only translate.
template <class Gap>
std::optional<float> FirstClosing(const Gap& gap, float maxDistance) {
  const float tolerance = kRelativeTolerance * Mathf::Max(1.0f, maxDistance);
  float open = 0.0f;
  const float gapAtEnd = gap(maxDistance);
  float closed = maxDistance;
  if (gapAtEnd > 0.0f) {
    const auto found = FindClosed(gap, maxDistance, gap(0.0f), gapAtEnd, tolerance);
    if (!found) return std::nullopt;
    closed = *found;
  }
  for (int step = 0; step < kMaxSearchSteps && closed - open > tolerance; ++step) {
    const float middle = 0.5f * (open + closed);
    (gap(middle) > 0.0f ? open : closed) = middle;
  }
  return closed;
}

std::optional<float> CastClear(const RoundShape& moving, Vector3 direction, float maxDistance,
                               const RoundShape& target) {
  const float reach = moving.radius + target.radius;
  if (moving.IsSphere()) return RaycastRound(moving.a, direction, maxDistance, {target.a, target.b, reach});
  if (target.IsSphere()) return RaycastRound(target.a, -direction, maxDistance, {moving.a, moving.b, reach});
  return FirstClosing(
      [&](float travel) {
        const Vector3 offset = direction * travel;
        return ClosestPointsOfSegments(moving.a + offset, moving.b + offset, target.a, target.b).Distance() - reach;
      },
      maxDistance);
}

std::optional<float> CastClear(const RoundShape& moving, Vector3 direction, float maxDistance, const BoxShape& target) {
  if (moving.IsSphere()) return RaycastRoundedBox(moving.a, direction, maxDistance, target, moving.radius);
  return FirstClosing(
      [&](float travel) {
        const Vector3 offset = direction * travel;
        return ClosestPointsOfSegmentAndBox(moving.a + offset, moving.b + offset, target).Distance() - moving.radius;
      },
      maxDistance);
}

// A box moving onto a round shape meets it where the round shape moving back would meet the box.
std::optional<float> CastClear(const BoxShape& moving, Vector3 direction, float maxDistance, const RoundShape& target) {
  return CastClear(target, -direction, maxDistance, moving);
}

std::optional<float> CastClear(const BoxShape& moving, Vector3 direction, float maxDistance, const BoxShape& target) {
  const auto interval = BoxTouchInterval(moving, direction, target, 0.0f);
  if (!interval || interval->exit < 0.0f || interval->enter > maxDistance) return std::nullopt;
  return Mathf::Max(interval->enter, 0.0f);
}
struct Ball {
  Vector3 center;
  float radius;
};

Ball BoundingBall(const RoundShape& round) {
  return {(round.a + round.b) * 0.5f, Vector3::Distance(round.a, round.b) * 0.5f + round.radius};
}

Ball BoundingBall(const BoxShape& box) { return {box.center, box.halfExtents.Magnitude()}; }

// Past this travel the shapes' bounding balls, and so the shapes, are apart for good.
float FurthestMeeting(const Shape& moving, Vector3 direction, const Shape& target) {
  const Ball m = std::visit([](const auto& shape) { return BoundingBall(shape); }, moving);
  const Ball t = std::visit([](const auto& shape) { return BoundingBall(shape); }, target);
  return Vector3::Dot(t.center - m.center, direction) + m.radius + t.radius;
}
}  // namespace

std::optional<float> CastDistance(const Shape& moving, Vector3 direction, float maxDistance, const Shape& target) {
  if (Overlaps(moving, target)) return 0.0f;
  // Also keeps the searches finite when the travel is endless.
  const float reach = Mathf::Min(maxDistance, FurthestMeeting(moving, direction, target));
  if (reach <= 0.0f) return std::nullopt;
  return std::visit([&](const auto& m, const auto& t) { return CastClear(m, direction, reach, t); }, moving, target);
}

}  // namespace host::physics::geometry
