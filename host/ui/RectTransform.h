#pragma once

#include <array>

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"
#include "host/ui/Rect.h"

namespace host::ui {

enum class Axis { Horizontal, Vertical };

// The rectangle of a UI element, laid out in its parent's rectangle by anchors, pivot, anchored position and
// size delta. The object's Transform is kept at the pivot, so under a canvas its position reads in screen pixels
// and setting it places the element at a screen point: the anchored position follows the next time it is read.
// A move to another parent that keeps the world placement keeps the screen position; one that does not keeps the
// anchored position, which the Transform follows when the element is next enabled or laid out.
class RectTransform final : public Component {
 public:
  // The object's rectangle, added when it has none.
  static RectTransform& Require(host::GameObject& object);

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  // The pivot relative to the point the anchors give it in the parent's rectangle.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  // The size beyond the distance between the anchors.
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  // Bottom-left and top-right corners relative to the anchors.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 value);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 value);
  // Gives the rectangle this width or height without moving its anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // In the element's own space: the bottom-left corner relative to the pivot, and the size.
  ui::Rect Rect() const;
  // Bottom left, top left, top right, bottom right, in world space (screen pixels under a canvas).
  std::array<Vector3, 4> WorldCorners() const;
  bool ContainsScreenPoint(Vector2 point) const;

 protected:
  void OnEnable() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  friend class Canvas;

  ui::Rect ParentRect() const;
  ui::Rect RectIn(const ui::Rect& parentRect) const;
  Vector2 AnchorReference(const ui::Rect& parentRect) const;
  void AdoptMovedTransform(const ui::Rect& parentRect) const;
  // Puts the Transform where the anchored position says; unless forced, only when the anchors' point moved.
  void WritePosition(const ui::Rect& parentRect, bool force) const;
  void SyncSubtree(const ui::Rect& parentRect) const;
  void SyncChildren(const ui::Rect& ownRect) const;
  // Moves made to Transforms under the old layout are taken in first, and the subtree is laid out again after.
  template <class Change>
  void ChangeLayout(Change change);
  // Lays this rectangle out as a canvas covering the screen.
  void DriveAsCanvas(Vector2 size);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // The Transform may be moved by anyone; these tell such a move from the layout's own writes.
  mutable Vector2 anchoredPosition_;
  mutable Vector2 writtenPosition_;
  mutable Vector2 writtenReference_;
  mutable bool positionWritten_ = false;
};

}  // namespace host::ui
