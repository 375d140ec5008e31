/*
 * Wraps property access in getter and setter lambdas for Tween::To, which reads the start value
 * when the tween first runs, not when it is made. The icon effects are built from these pieces:
 * they clear the image's tweens, set a known colour and start new ones. The lambdas hold raw
 * pointers, and the target set on each tween is what ends it once the object is gone.
 */
#include "battle/view/ViewTween.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Battle::ViewTween {
namespace {
constexpr float kPunchScale = 0.4f;
constexpr float kPunchSeconds = 0.5f;
constexpr float kPunchVibrato = 10.f;
constexpr float kBlinkSeconds = 0.4f;

// A scale that shakes around 1 and settles, like a struck bell.
float Punch(float t) {
  // The sine makes five full swings over t 0..1 while (1 - t) shrinks them: t = 0.05 gives 1 + 0.4
  // * 0.95 = 1.38, and both ends give 1.
  return 1.f + kPunchScale * (1.f - t) * std::sin(t * kPunchVibrato * eng::Mathf::PI);
}
}  // namespace

eng::Tween Fade(eng::Graphic* g, float alpha, float duration) {
  return eng::Tween::To([g] { return g->color().a; }, [g](float a) { eng::SetColorAlpha(g, a); }, alpha, duration)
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
                          // Only x is replaced on a fresh read, so a MoveY on the same node can
                          // run alongside.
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

void SetWhite(eng::Graphic* graphic, float alpha) {
  graphic->color({1.f, 1.f, 1.f, alpha});
}

void IconAppear(eng::Image* image, float fadeIn) {
  image->gameObject()->SetActive(true);
  // Must come before the new tweens, which share this target and would be killed too; a blink left
  // running would fight the fade over alpha.
  eng::Tween::KillTarget(image);
  SetWhite(image, 0.f);
  Fade(image, 1.f, fadeIn);
  eng::Transform* node = image->transform();
  node->localScale({1.f, 1.f, 1.f});
  // Targets the image, not the node it scales, so one KillTarget(image) ends both fade and punch.
  eng::Tween::Value(0.f, 1.f, kPunchSeconds,
                    [node](float t) {
                      node->localScale(eng::Vector3{1.f, 1.f, 1.f} * Punch(t));
                    })
      .SetEase(eng::Ease::Linear)
      .SetTarget(image);
}

eng::Tween IconBlink(eng::Graphic* graphic) {
  eng::Tween::KillTarget(graphic);
  SetWhite(graphic, 1.f);
  // InCirc keeps alpha high at first: halfway through the fade it is still about 0.87.
  return Fade(graphic, 0.f, kBlinkSeconds).SetLoops(-1, eng::LoopType::Yoyo).SetEase(eng::Ease::InCirc);
}

}  // namespace Battle::ViewTween
