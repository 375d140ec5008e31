/*
 * Finds a graphic's rectangle and nearest enabled canvas afresh on each call, so both follow
 * reparenting. The colour and hit-test flag are exposed as fields; the renderer's alpha is not.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Null when the node has a plain Transform.
RectTransform* Graphic::rectTransform() const {
  return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent()) {
    const GameObject* node = t->gameObject();
    for (size_t i = 0; i < node->componentCount(); ++i) {
      if (Canvas* c = ComponentCast<Canvas>(node->GetComponentAt(i)); c && c->enabled()) return c;
    }
  }
  return nullptr;
}

void Graphic::Fields(FieldVisitor& f) {
  f("color", color_);
  f("raycastTarget", raycastTarget_);
}

}  // namespace eng
