#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Image::fillAmount(float v) {
  fillAmount_ = std::clamp(v, 0.f, 1.f);
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  if (auto* rt = rectTransform()) {
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta({sprite_->rect.width, sprite_->rect.height});
  }
}

void Image::Fields(FieldVisitor& f) {
  Graphic::Fields(f);
  f("sprite", sprite_);
  // "type" names the component in documents, so the image type is read as "imageType".
  f("imageType", type);
  f("fillMethod", fillMethod);
  f("fillOrigin", fillOrigin);
  f("fillAmount", fillAmount_);
}

}  // namespace eng
