#include "host/camera/CameraFit.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "host/Engine.h"
#include "host/camera/Camera.h"
#include "host/content/TypeBuilder.h"
#include "host/core/Errors.h"
#include "host/math/Mathf.h"
#include "host/math/Quaternion.h"
#include "host/platform/Screen.h"
#include "host/scene/Transform.h"
#include "host/ui/Canvas.h"

namespace host {

namespace {

// A perspective view whose orientation and field of view stay as they are while it is moved.
struct FramingView {
  Quaternion rotation;
  // The tangent of half the vertical field of view.
  float tanHalfHeight = 1.0f;
  // Width over height.
  float aspect = 1.0f;
  // Every corner of the box stays at least this far in front of the view.
  float nearDistance = 0.0f;
};

// Where the box must appear, in normalised device coordinates: -1 at the screen's left and bottom edges, 1 at
// its right and top ones. `min` lies below and left of `max`.
struct FramingTarget {
  Vector2 min;
  Vector2 max;
};

struct Framing {
  Vector3 position;
  // How far in front of the view, along its forward axis, the nearest and the farthest corners lie.
  float nearestDepth = 0.0f;
  float farthestDepth = 0.0f;
};

// A corner's projection along one screen axis is lateral / (tangent * (depth + backOff)) for a view moved
// backOff along its own back axis and shifted `shift` sideways (lateral less shift). Every constraint of the fit
// is linear in backOff and shift, so the closest view has a closed form.
struct FramingAxis {
  std::array<double, 8> lateral;
  double tangent;
  double low;
  double high;
};

// The least backOff at which some shift puts every corner between the two sides: for each corner i kept left of
// the high side and corner j kept right of the low side, the shift range they leave is not empty.
double LeastBackOff(const FramingAxis& axis, const std::array<double, 8>& depth) {
  double least = -std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < depth.size(); ++i) {
    for (std::size_t j = 0; j < depth.size(); ++j) {
      const double needed =
          ((axis.lateral[i] - axis.lateral[j]) / axis.tangent - axis.high * depth[i] + axis.low * depth[j]) /
          (axis.high - axis.low);
      least = std::max(least, needed);
    }
  }
  return least;
}

// The room the corners leave between them and the low side, less the room on the high side: it falls as the
// shift grows, since every corner moves towards the low side.
double RoomImbalance(const FramingAxis& axis, const std::array<double, 8>& depth, double shift) {
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -lowest;
  for (std::size_t i = 0; i < depth.size(); ++i) {
    const double projected = (axis.lateral[i] - shift) / (axis.tangent * depth[i]);
    lowest = std::min(lowest, projected);
    highest = std::max(highest, projected);
  }
  return (lowest - axis.low) - (axis.high - highest);
}

// The shift that leaves the same room on both sides, at the given depths.
double CentredShift(const FramingAxis& axis, const std::array<double, 8>& depth) {
  double first = -std::numeric_limits<double>::infinity();
  double last = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < depth.size(); ++i) {
    first = std::max(first, axis.lateral[i] - axis.high * axis.tangent * depth[i]);
    last = std::min(last, axis.lateral[i] - axis.low * axis.tangent * depth[i]);
  }
  // The axis that holds the view back leaves a single shift (rounding may cross the two ends over).
  if (first >= last) return (first + last) * 0.5;
  // Each halving is exact in doubles and the imbalance is monotonic, so this ends on the same shift every time.
  for (int step = 0; step < 64; ++step) {
    const double middle = (first + last) * 0.5;
    if (middle <= first || middle >= last) break;
    if (RoomImbalance(axis, depth, middle) > 0.0) {
      first = middle;
    } else {
      last = middle;
    }
  }
  return (first + last) * 0.5;
}

// The view position that shows all eight corners of the box [boxMin, boxMax] inside the target with the box as
// large as it can be: the view comes as close as the target allows, so the box meets both sides of the target
// along one axis (unless the near distance holds the view back), and the box leaves the same room on both sides
// along the other axis.
Framing FrameBox(Vector3 boxMin, Vector3 boxMax, const FramingView& view, const FramingTarget& target) {
  const Vector3 low = Vector3::Min(boxMin, boxMax);
  const Vector3 high = Vector3::Max(boxMin, boxMax);
  const Vector3 centre = (low + high) * 0.5f;
  const Vector3 right = view.rotation * Vector3::Right();
  const Vector3 up = view.rotation * Vector3::Up();
  const Vector3 forward = view.rotation * Vector3::Forward();

  FramingAxis across{{}, static_cast<double>(view.tanHalfHeight) * view.aspect, target.min.x, target.max.x};
  FramingAxis upwards{{}, view.tanHalfHeight, target.min.y, target.max.y};
  std::array<double, 8> depth{};
  for (std::size_t i = 0; i < depth.size(); ++i) {
    const Vector3 corner{(i & 1) != 0 ? high.x : low.x, (i & 2) != 0 ? high.y : low.y, (i & 4) != 0 ? high.z : low.z};
    const Vector3 offset = corner - centre;
    across.lateral[i] = Vector3::Dot(offset, right);
    upwards.lateral[i] = Vector3::Dot(offset, up);
    depth[i] = Vector3::Dot(offset, forward);
  }

  // A corner on the view's own plane has no screen position, whatever near distance is asked for.
  const double nearest = std::max(static_cast<double>(view.nearDistance), 1e-3);
  double backOff = std::max(LeastBackOff(across, depth), LeastBackOff(upwards, depth));
  for (const double cornerDepth : depth) backOff = std::max(backOff, nearest - cornerDepth);
  double closest = std::numeric_limits<double>::infinity();
  double farthest = 0.0;
  for (double& cornerDepth : depth) {
    cornerDepth += backOff;
    closest = std::min(closest, cornerDepth);
    farthest = std::max(farthest, cornerDepth);
  }

  const double shiftRight = CentredShift(across, depth);
  const double shiftUp = CentredShift(upwards, depth);
  return {centre + right * static_cast<float>(shiftRight) + up * static_cast<float>(shiftUp) -
              forward * static_cast<float>(backOff),
          static_cast<float>(closest), static_cast<float>(farthest)};
}

bool IsFiniteCorner(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The far plane reaches past the farthest corner by this share, for what stands just behind the box.
constexpr float kFarPlaneRoom = 1.1f;
// The near plane comes up to this share of the nearest corner's depth: depth precision falls as the near plane
// comes closer, and a camera backed off for a wide screen lost thin things lying just above the ground (lane
// strips on grass) into it with the authored near plane.
constexpr float kNearPlaneShare = 0.5f;

}  // namespace

void CameraFit::Frame(Vector3 min, Vector3 max) {
  if (!IsFiniteCorner(min)) throw ArgumentException("min", "The box's corner must be finite.");
  if (!IsFiniteCorner(max)) throw ArgumentException("max", "The box's corner must be finite.");
  frameMin_ = Vector3::Min(min, max);
  frameMax_ = Vector3::Max(min, max);
  hasFrame_ = true;
  Fit();
}

ui::Rect CameraFit::UsableRect() const {
  const Screen& screen = Engine().Service<Screen>();
  const Vector2 size{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
  const float scale = ui::ScaleWithScreenSize(size, referenceResolution, matchWidthOrHeight);
  const float left = leftInset * scale;
  const float bottom = bottomInset * scale;
  return {left, bottom, size.x - rightInset * scale - left, size.y - topInset * scale - bottom};
}

ui::Rect CameraFit::FramingRect() const {
  const ui::Rect usable = UsableRect();
  const float room = margin * Mathf::Min(usable.width, usable.height);
  return {usable.x + room, usable.y + room, usable.width - 2.0f * room, usable.height - 2.0f * room};
}

void CameraFit::Fit() {
  const Screen& screen = Engine().Service<Screen>();
  fittedWidth_ = screen.Width();
  fittedHeight_ = screen.Height();
  if (!hasFrame_) return;
  Camera* camera = GetComponent<Camera>();
  if (camera == nullptr) {
    Engine().Log().Error(fmt::format("The camera fit on '{}' has no host::Camera on its object.", Name()));
    return;
  }
  const ui::Rect rect = FramingRect();
  // Written to catch a rectangle made of NaNs too (a zero reference resolution).
  if (fittedWidth_ <= 0 || fittedHeight_ <= 0 || !(rect.width > 0.0f) || !(rect.height > 0.0f)) return;

  const Vector2 screenSize{static_cast<float>(fittedWidth_), static_cast<float>(fittedHeight_)};
  const auto toDevice = [&](Vector2 pixels) {
    return Vector2{2.0f * pixels.x / screenSize.x - 1.0f, 2.0f * pixels.y / screenSize.y - 1.0f};
  };
  host::Transform& transform = Transform();
  if (!authoredNearPlane_) authoredNearPlane_ = camera->NearClipPlane();
  const FramingView view{transform.Rotation(), Mathf::Tan(camera->FieldOfView() * Mathf::Deg2Rad * 0.5f),
                         screenSize.x / screenSize.y, *authoredNearPlane_};
  const Framing framing = FrameBox(frameMin_, frameMax_, view, {toDevice(rect.Min()), toDevice(rect.Max())});
  transform.SetPosition(framing.position);
  camera->SetNearClipPlane(Mathf::Max(*authoredNearPlane_, framing.nearestDepth * kNearPlaneShare));
  if (framing.farthestDepth > camera->FarClipPlane()) camera->SetFarClipPlane(framing.farthestDepth * kFarPlaneRoom);
}

void CameraFit::FitOnResize() {
  const Screen& screen = Engine().Service<Screen>();
  if (screen.Width() != fittedWidth_ || screen.Height() != fittedHeight_) Fit();
}

void CameraFit::OnEnable() { Engine().Stage(FrameStage::PointerEvents).Add(this, &CameraFit::FitOnResize); }

void CameraFit::OnDisable() { Engine().Stage(FrameStage::PointerEvents).Remove(this, &CameraFit::FitOnResize); }

void CameraFit::RegisterType(content::TypeRegistry& registry) {
  registry.Component<CameraFit>("host::CameraFit")
      .Field("topInset", &CameraFit::topInset, content::Min(0))
      .Field("bottomInset", &CameraFit::bottomInset, content::Min(0))
      .Field("leftInset", &CameraFit::leftInset, content::Min(0))
      .Field("rightInset", &CameraFit::rightInset, content::Min(0))
      .Field("referenceResolution", &CameraFit::referenceResolution)
      .Field("matchWidthOrHeight", &CameraFit::matchWidthOrHeight, content::Range(0, 1))
      .Field("margin", &CameraFit::margin, content::Range(0, 0.45));
}

}  // namespace host
