#pragma once
// A canvas node's rectangle: anchors in the parent's rectangle, a pivot, an anchored position and a
// size delta. The local position stays the one state of the node's place; the anchored position is
// read and written through it, and resizing a rectangle keeps its children's anchored positions.
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

class RectTransform : public Transform {
  ENG_COMPONENT(RectTransform)

 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void anchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void anchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void pivot(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void sizeDelta(Vector2 v);
  Vector2 anchoredPosition() const;
  void anchoredPosition(Vector2 v);

  // In local coordinates, relative to the pivot.
  Rect rect() const;
  Vector2 size() const;
  // Lower-left, upper-left, upper-right, lower-right, in world (screen) coordinates.
  void GetWorldCorners(Vector3 corners[4]) const;
  // The point (in world = screen coordinates of the canvas) lies inside the rectangle.
  bool ContainsWorldPoint(Vector2 point) const;
  Vector2 WorldCenter() const;

  void Fields(FieldVisitor& f) override;

 protected:
  RectTransform() = default;

 private:
  friend class GameObject;
  Rect ParentRect() const;
  Vector2 AnchorReference() const;
  // Changes the layout while every rectangle below keeps its anchored position.
  template <class F>
  void Relayout(F&& change);

  Vector2 anchorMin_{0.f, 0.f};
  Vector2 anchorMax_{1.f, 1.f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{0.f, 0.f};
};

}  // namespace eng
