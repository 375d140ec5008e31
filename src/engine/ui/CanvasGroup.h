#pragma once
// Alpha, interactivity and hit-testing of a whole subtree. Groups multiply down the tree until one
// ignores its parents.
#include "engine/core/Behaviour.h"

namespace eng {

class GameObject;

class CanvasGroup : public Behaviour {
  ENG_COMPONENT(CanvasGroup)

 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups over a node (itself included) allow.
  static bool AllowsRaycasts(const GameObject* go);
  static bool AllowsInteraction(const GameObject* go);
  static float EffectiveAlpha(const GameObject* go);

  void Fields(FieldVisitor& f) override;
};

}  // namespace eng
