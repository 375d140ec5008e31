/*
 * Derives a node's rectangle from its parent's rectangle, the anchors, the pivot and sizeDelta.
 * Only the local position is stored; the anchored position is computed as its offset from a
 * reference point in the parent. Changing any layout value moves that point, so the setters go
 * through Relayout, which saves the anchored positions of the node and its descendants and
 * restores them afterwards.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace eng {
namespace {

void CollectBelow(const Transform* t, std::vector<std::pair<RectTransform*, Vector2>>& out) {
  for (int i = 0; i < t->childCount(); ++i) {
    Transform* child = t->GetChild(i);
    if (auto* rt = dynamic_cast<RectTransform*>(child)) out.emplace_back(rt, rt->anchoredPosition());
    CollectBelow(child, out);
  }
}

}  // namespace

template <class F>
void RectTransform::Relayout(F&& change) {
  // Must be read before change() runs, since afterwards the same local position would give a
  // different offset.
  Vector2 own = anchoredPosition();
  std::vector<std::pair<RectTransform*, Vector2>> below;
  CollectBelow(this, below);
  change();
  anchoredPosition(own);
  // Parents come before their children, so each is placed in its parent's new rectangle.
  for (auto& [rt, pos] : below) rt->anchoredPosition(pos);
}

void RectTransform::anchorMin(Vector2 v) {
  Relayout([&] { anchorMin_ = v; });
}
void RectTransform::anchorMax(Vector2 v) {
  Relayout([&] { anchorMax_ = v; });
}
void RectTransform::pivot(Vector2 v) {
  Relayout([&] { pivot_ = v; });
}
void RectTransform::sizeDelta(Vector2 v) {
  Relayout([&] { sizeDelta_ = v; });
}

Rect RectTransform::ParentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  // Without a RectTransform parent the reference point is the origin and the size is sizeDelta
  // alone.
  return {};
}

// A parent 200 wide with pivot 0.5 spans -100 to 100: anchors at 1 give x = 100, while anchors 0
// to 1 with pivot 0.5 give 0.
Vector2 RectTransform::AnchorReference() const {
  Rect pr = ParentRect();
  float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 p = localPosition();
  Vector2 ref = AnchorReference();
  return {p.x - ref.x, p.y - ref.y};
}

void RectTransform::anchoredPosition(Vector2 v) {
  Vector2 ref = AnchorReference();
  Vector3 p = localPosition();
  localPosition({ref.x + v.x, ref.y + v.y, p.z});
}

// Anchors 0 to 1 stretch with the parent: at width 200 a sizeDelta of -20 gives 180. Equal anchors
// leave just sizeDelta.
Vector2 RectTransform::size() const {
  Rect pr = ParentRect();
  return {pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = TransformPoint({r.xMin(), r.yMin(), 0.f});
  corners[1] = TransformPoint({r.xMin(), r.yMax(), 0.f});
  corners[2] = TransformPoint({r.xMax(), r.yMax(), 0.f});
  corners[3] = TransformPoint({r.xMax(), r.yMin(), 0.f});
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
  // Testing in local space accounts for rotation and scale; points on the edges count as inside.
  Vector3 local = InverseTransformPoint({point.x, point.y, 0.f});
  Rect r = rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransform::WorldCenter() const {
  Vector2 c = rect().center();
  Vector3 w = TransformPoint({c.x, c.y, 0.f});
  return {w.x, w.y};
}

// Visits the members directly, so values written through the visitor do not pass through Relayout.
void RectTransform::Fields(FieldVisitor& f) {
  f("anchorMin", anchorMin_);
  f("anchorMax", anchorMax_);
  f("pivot", pivot_);
  f("sizeDelta", sizeDelta_);
}

}  // namespace eng
