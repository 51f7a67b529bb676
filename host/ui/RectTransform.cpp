/*
 * Keeps a Transform's local position in step with an anchored layout: the position is a reference
 * point in the parent's rectangle plus the anchored offset, and sizes are worked out on demand up
 * the chain of parents. Other code may move the Transform directly, so the last written position
 * and reference are remembered. AdoptMovedTransform turns such a move into a new anchored
 * position, and WritePosition follows a changed reference. Adopting has to come first, or the
 * write could overwrite the move.
 */
#include "host/ui/RectTransform.h"

#include "host/math/Matrix4x4.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace host::ui {

namespace {
// Layout bookkeeping compares exactly: a tolerant match would hide a small move someone made.
bool Exactly(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

RectTransform& RectTransform::Require(host::GameObject& object) {
  if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 value) {
  ChangeLayout([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
  ChangeLayout([&] { anchorMax_ = value; });
}

void RectTransform::SetPivot(Vector2 value) {
  ChangeLayout([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
  ChangeLayout([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::AnchoredPosition() const {
  AdoptMovedTransform(ParentRect());
  return anchoredPosition_;
}

// Adopts nothing, since the new value replaces any move. The size does not depend on the position,
// so the children need no sync.
void RectTransform::SetAnchoredPosition(Vector2 value) {
  anchoredPosition_ = value;
  WritePosition(ParentRect(), true);
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

// Moves the bottom-left corner and keeps the top-right. With size 100, pivot 0.5 and anchored 0,
// changing the minimum from -50 to -30 is a shift of 20: the size becomes 80, the anchored
// position 10, and the maximum stays 50.
void RectTransform::SetOffsetMin(Vector2 value) {
  ChangeLayout([&] {
    const Vector2 shift = value - (anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_));
    sizeDelta_ -= shift;
    anchoredPosition_ += Vector2::Scale(shift, Vector2::One() - pivot_);
  });
}

Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  ChangeLayout([&] {
    // The field can be read directly, as ChangeLayout has already adopted any move.
    const Vector2 shift = value - (anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_));
    sizeDelta_ += shift;
    anchoredPosition_ += Vector2::Scale(shift, pivot_);
  });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Vector2 parentSize = ParentRect().Size();
  ChangeLayout([&] {
    if (axis == Axis::Horizontal) {
      // Takes off what the anchors stretch: in a parent 200 wide with anchors 0.25 and 0.75, a
      // size of 150 stores 50.
      sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
      sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
  });
}

ui::Rect RectTransform::Rect() const { return RectIn(ParentRect()); }

// Runs bottom left, top left, top right, bottom right; ContainsScreenPoint relies on this order.
std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const ui::Rect rect = Rect();
  const Matrix4x4 toWorld = Transform().LocalToWorldMatrix();
  const Vector2 min = rect.Min();
  const Vector2 max = rect.Max();
  return {toWorld.MultiplyPoint3x4({min.x, min.y, 0.0f}), toWorld.MultiplyPoint3x4({min.x, max.y, 0.0f}),
          toWorld.MultiplyPoint3x4({max.x, max.y, 0.0f}), toWorld.MultiplyPoint3x4({max.x, min.y, 0.0f})};
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
  // Solved on the screen-plane quad, so a rotated, flipped or zero-scale element answers correctly.
  const std::array<Vector3, 4> corners = WorldCorners();
  const Vector2 origin{corners[0].x, corners[0].y};
  const Vector2 across = Vector2{corners[3].x, corners[3].y} - origin;
  const Vector2 up = Vector2{corners[1].x, corners[1].y} - origin;
  const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
  const float area = cross(across, up);
  if (area == 0.0f) return false;
  const Vector2 offset = point - origin;
  // Shares of the way along the two edges. With across (10, 0), up (0, 20) and offset (5, 5) the
  // area is 200, s is 0.5 and t is 0.25.
  const float s = cross(offset, up) / area;
  const float t = cross(across, offset) / area;
  return s >= 0.0f && s < 1.0f && t >= 0.0f && t < 1.0f;
}

void RectTransform::OnEnable() {
  // The parent may have changed while the element was away (a template made elsewhere, a pooled object); the
  // parent's own rectangle was enabled first.
  const ui::Rect parentRect = ParentRect();
  AdoptMovedTransform(parentRect);
  WritePosition(parentRect, false);
}

// A parent without a rectangle counts as an empty one at the origin, so anchors have no effect
// there. Otherwise this climbs through the parents on each call.
ui::Rect RectTransform::ParentRect() const {
  const host::GameObject* parent = GameObject().Parent();
  const RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  return parentRect != nullptr ? parentRect->Rect() : ui::Rect{};
}

// The origin is the pivot: width 100 with pivot 0.25 runs from -25 to 75.
ui::Rect RectTransform::RectIn(const ui::Rect& parentRect) const {
  const Vector2 size = Vector2::Scale(parentRect.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The pivot picks a point between the anchors. With a parent from -50, 200 wide, anchors 0.5 and 1
// and pivot 0.5, the anchor is 0.75 and the reference 100.
Vector2 RectTransform::AnchorReference(const ui::Rect& parentRect) const {
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parentRect.Min() + Vector2::Scale(parentRect.Size(), anchor);
}

void RectTransform::AdoptMovedTransform(const ui::Rect& parentRect) const {
  const Vector3 local = Transform().LocalPosition();
  // Before the first write there is nothing to compare with, so the Transform's own position is
  // adopted.
  if (positionWritten_ && Exactly({local.x, local.y}, writtenPosition_)) return;
  writtenReference_ = AnchorReference(parentRect);
  anchoredPosition_ = Vector2{local.x, local.y} - writtenReference_;
  writtenPosition_ = {local.x, local.y};
  positionWritten_ = true;
}

void RectTransform::WritePosition(const ui::Rect& parentRect, bool force) const {
  const Vector2 reference = AnchorReference(parentRect);
  // An unchanged layout leaves the Transform exactly where it was put.
  if (!force && positionWritten_ && Exactly(reference, writtenReference_)) return;
  const Vector2 target = reference + anchoredPosition_;
  host::Transform& transform = Transform();
  transform.SetLocalPosition({target.x, target.y, transform.LocalPosition().z});
  writtenReference_ = reference;
  writtenPosition_ = target;
  positionWritten_ = true;
}

// The parent's rectangle is handed down, so the walk need not climb again for each element.
void RectTransform::SyncSubtree(const ui::Rect& parentRect) const {
  AdoptMovedTransform(parentRect);
  WritePosition(parentRect, false);
  SyncChildren(RectIn(parentRect));
}

void RectTransform::SyncChildren(const ui::Rect& ownRect) const {
  const host::GameObject& object = GameObject();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (const RectTransform* child = object.Child(i).GetComponent<RectTransform>()) child->SyncSubtree(ownRect);
  }
}

template <class Change>
void RectTransform::ChangeLayout(Change change) {
  const ui::Rect parentRect = ParentRect();
  // Settles the subtree under the old layout first; after the change, a moved Transform would be
  // measured from the wrong reference.
  SyncSubtree(parentRect);
  const Vector2 anchoredBefore = anchoredPosition_;
  change();
  WritePosition(parentRect, !Exactly(anchoredPosition_, anchoredBefore));
  // The children's references depend on this rectangle, so they follow its new size.
  SyncChildren(RectIn(parentRect));
}

// With both anchors on one point nothing stretches, and the size delta alone is the size.
void RectTransform::DriveAsCanvas(Vector2 size) {
  ChangeLayout([&] {
    anchorMin_ = Vector2::Zero();
    anchorMax_ = Vector2::Zero();
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = size;
  });
}

}  // namespace host::ui
