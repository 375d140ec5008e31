/*
 * Combines the enabled groups from a node up through its ancestors: the flags are ANDed and the
 * alphas multiplied. Without a group the answers are true and 1; alphas of 0.5 on a node and 0.5
 * on its parent give 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace eng {
namespace {
template <class F>
void ForEachGroup(const GameObject* go, F f) {
  for (const Transform* t = go->transform(); t; t = t->parent()) {
    bool stop = false;
    const GameObject* node = t->gameObject();
    for (size_t i = 0; i < node->componentCount(); ++i) {
      CanvasGroup* g = ComponentCast<CanvasGroup>(node->GetComponentAt(i));
      if (g == nullptr || !g->enabled()) continue;
      f(*g);
      // Only remembered here, not acted on, so that further groups on the same node still count
      // before the walk stops below its parent.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
  bool ok = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  bool ok = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
  float a = 1.f;
  ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

void CanvasGroup::Fields(FieldVisitor& f) {
  f("alpha", alpha);
  f("interactable", interactable);
  f("blocksRaycasts", blocksRaycasts);
  f("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace eng
