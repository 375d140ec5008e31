#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const {
  return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent()) {
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
      if (c->enabled()) return c;
    }
  }
  return nullptr;
}

void Graphic::Fields(FieldVisitor& f) {
  f("color", color_);
  f("raycastTarget", raycastTarget_);
}

}  // namespace eng
