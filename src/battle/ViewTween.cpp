/*
 * Builds the tweens that the battle views use to fade, move and scale engine objects. Each one
 * reads and writes its object through a captured raw pointer, so the object must outlive the tween
 * or have it killed first. The object is also set as the tween's target, which lets a caller end
 * it with KillTarget.
 */
#include "battle/ViewTween.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Battle::ViewTween {

eng::Tween Fade(eng::Graphic* g, float alpha, float duration) {
  return eng::Tween::To([g] { return g->color().a; },
                        [g](float a) {
                          // The colour is read afresh at each write, so a tint changed during the
                          // fade is kept and only alpha is driven.
                          eng::Color c = g->color();
                          c.a = a;
                          g->color(c);
                        },
                        alpha, duration)
      .SetTarget(g);
}

eng::Tween Fade(eng::SpriteRenderer* r, float alpha, float duration) {
  return eng::Tween::To([r] { return r->color().a; },
                        [r](float a) {
                          eng::Color c = r->color();
                          c.a = a;
                          r->color(c);
                        },
                        alpha, duration)
      .SetTarget(r);
}

eng::Tween Fade(eng::CanvasGroup* group, float alpha, float duration) {
  return eng::Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration)
      .SetTarget(group);
}

eng::Tween MoveX(eng::Transform* node, float x, float duration) {
  return eng::Tween::To([node] { return node->localPosition().x; },
                        [node](float v) {
                          // Only x is replaced, so a MoveY on the same node can run alongside.
                          // Both share the node as target, as does Scale, so KillTarget on the
                          // node ends them together.
                          eng::Vector3 p = node->localPosition();
                          p.x = v;
                          node->localPosition(p);
                        },
                        x, duration)
      .SetTarget(node);
}

eng::Tween MoveY(eng::Transform* node, float y, float duration) {
  return eng::Tween::To([node] { return node->localPosition().y; },
                        [node](float v) {
                          eng::Vector3 p = node->localPosition();
                          p.y = v;
                          node->localPosition(p);
                        },
                        y, duration)
      .SetTarget(node);
}

eng::Tween Scale(eng::Transform* node, eng::Vector3 scale, float duration) {
  return eng::Tween::To([node] { return node->localScale(); }, [node](eng::Vector3 s) { node->localScale(s); }, scale,
                        duration)
      .SetTarget(node);
}

// Replaces the tint as well as alpha; it does not end a fade already running on the graphic.
void SetWhite(eng::Graphic* graphic, float alpha) {
  graphic->color({1.f, 1.f, 1.f, alpha});
}

}  // namespace Battle::ViewTween
