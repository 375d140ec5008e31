/*
 * Keeps a process-wide list of enabled canvases, filled by OnEnable and emptied by OnDisable, and
 * fits the root canvases that are not world-space to the screen. Whether a canvas is a root is not
 * stored: each query walks up the parents, so reparenting or disabling a canvas shows at the next
 * call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatic.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {
ProcessStatic<std::vector<Canvas*>>& Enabled() {
  static ProcessStatic<std::vector<Canvas*>> list;
  return list;
}

Canvas* ParentCanvas(const Canvas* c) {
  for (Transform* t = c->transform()->parent(); t; t = t->parent()) {
    for (Canvas* pc : t->gameObject()->GetComponents<Canvas>()) {
      if (pc->enabled()) return pc;
    }
  }
  return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
  return ParentCanvas(this) == nullptr;
}

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = ParentCanvas(c)) c = p;
  return c;
}

// An order of 5 without overrideSorting, nested under a root with order 2, gives 2.
int32_t Canvas::effectiveSortingOrder() const {
  if (overrideSorting) return sortingOrder;
  if (Canvas* p = ParentCanvas(this)) return p->effectiveSortingOrder();
  return sortingOrder;
}

float Canvas::scaleFactor() const {
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
    return scaler->ComputeScale(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  }
  return 1.f;
}

// On a 2400x1200 screen with scale 1.25 the rectangle becomes 1920x960, and the local scale brings
// it back to 2400x1200 pixels around (1200, 600).
void Canvas::LayoutRoot() {
  float s = scaleFactor();
  float w = static_cast<float>(Screen::width());
  float h = static_cast<float>(Screen::height());
  Transform* t = transform();
  if (auto* rt = dynamic_cast<RectTransform*>(t)) {
    Vector2 want{w / s, h / s};
    // Both setters relayout the whole subtree, so they are skipped when nothing changed;
    // RaycastAll comes through here on every call.
    if (!(rt->sizeDelta() == want) || !(rt->pivot() == Vector2{0.5f, 0.5f})) {
      rt->pivot({0.5f, 0.5f});
      rt->sizeDelta(want);
    }
  }
  t->localScale({s, s, 1.f});
  t->position({w / 2.f, h / 2.f, 0.f});
}

void Canvas::UpdateLayouts() {
  for (Canvas* c : *Enabled()) {
    if (c->renderMode != RenderMode::WorldSpace && c->isRootCanvas()) c->LayoutRoot();
  }
}

const std::vector<Canvas*>& Canvas::enabledCanvases() {
  return *Enabled();
}

void Canvas::OnEnable() {
  Enabled()->push_back(this);
  if (renderMode != RenderMode::WorldSpace && isRootCanvas()) LayoutRoot();
}

void Canvas::OnDisable() {
  std::erase(*Enabled(), this);
}

void Canvas::Fields(FieldVisitor& f) {
  f("renderMode", renderMode);
  f("sortingOrder", sortingOrder);
  f("overrideSorting", overrideSorting);
}

}  // namespace eng
