/*
 * Places the arrow at the middle of a button and sways it diagonally without end, using a single
 * tween that is replaced on each call.
 */
#include "ui/TapArrow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIButton.h"

namespace {
constexpr float kSwayDistance = 30.f;
constexpr float kSwaySeconds = 0.75f;
}  // namespace

void TapArrow::OnSetButtonChild(UIButton* button) {
  // Without this, the old tween would keep writing the position against the new one.
  if (_motion) _motion.Kill();
  eng::Vector3 centre{};
  if (auto* rt = dynamic_cast<eng::RectTransform*>(button->transform())) {
    eng::Rect r = rt->rect();
    // The rect is relative to the pivot: x = -50 with width 100 gives a centre of 0, and the sway
    // then runs between 0 and 30.
    centre = {r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.f};
  }
  eng::Transform* t = transform();
  t->localPosition(centre);
  const eng::Vector3 end = centre + eng::Vector3{kSwayDistance, kSwayDistance, 0.f};
  _motion = eng::Tween::To([t] { return t->localPosition(); }, [t](eng::Vector3 p) { t->localPosition(p); }, end,
                           kSwaySeconds)
                .SetLoops(-1, eng::LoopType::Yoyo)
                .SetTarget(this);
  t->localScale({1.f, 1.f, 1.f});
}
