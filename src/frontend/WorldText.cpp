/*
 * Reports what lives in the scene world and not on a canvas: characters with their current
 * animation, and the touch targets of the current scene controller. It also turns such a node into
 * the screen point that a tap is sent to. Listing and tapping both use the touch target's centre
 * and the main camera, so the listed position and the tapped one agree.
 */
#include "frontend/WorldText.h"

#include <cmath>
#include <sstream>

#include "app/SceneCtrl.h"
#include "app/SceneSystem.h"
#include "app/TouchRect.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/NodePath.h"
#include "foundation/SpriteAnim/SpriteData.h"
#include "frontend/EscapedText.h"
#include "ui/SpriteCtrl.h"

namespace {

std::string AnimationText(SpriteAnim::AnimationName name) {
  const std::string slot = SpriteAnim::SlotFieldName(name);
  // Drops the six characters of "_anim_"; a non-empty slot name must be at least that long, or
  // substr throws.
  return slot.empty() ? std::string("none") : slot.substr(6);  // "_anim_Garden_Idle" → "Garden_Idle"
}

std::string Pixels(eng::Vector3 world) {
  const eng::Camera* cam = eng::Camera::main();
  if (!cam) return "(no camera)";
  // Rounded to whole pixels, so (412.6, 87.4) is written as (413, 87).
  const eng::Vector3 s = cam->WorldToScreenPoint(world);
  return "(" + std::to_string(static_cast<int>(std::lround(s.x))) + ", " +
         std::to_string(static_cast<int>(std::lround(s.y))) + ")";
}

void DescribeCharacters(const eng::GameObject& go, bool withFrames, std::ostringstream& out) {
  if (!go.activeSelf()) return;
  if (const auto* ctrl = go.GetComponent<SpriteCtrl>(); ctrl && ctrl->isActiveAndEnabled() && ctrl->data()) {
    const eng::SpriteRenderer* r = ctrl->GetSpriteRenderer();
    // A character that is not drawn gets no line, but the walk still goes on into its children.
    if (r && r->isVisible()) {
      out << "chara " << EscapeControls(eng::NodePath(&go)) << " " << AnimationText(ctrl->GetPlayedAnimationName());
      if (withFrames) {
        out << " frame " << ctrl->driver().curFrameIndex() << " at " << Pixels(go.transform()->position());
      }
      out << '\n';
    }
  }
  const eng::Transform* t = go.transform();
  for (int i = 0; i < t->childCount(); ++i) DescribeCharacters(*t->GetChild(i)->gameObject(), withFrames, out);
}

}  // namespace

std::string WorldText::Describe(bool withFrames) {
  std::ostringstream out;
  eng::Engine* engine = eng::Engine::current();
  if (engine == nullptr) return {};
  for (const auto& scene : engine->scenes().loaded()) {
    for (const auto& root : scene->roots) DescribeCharacters(*root, withFrames, out);
  }
  // Cached scene controllers keep their scene's world across scene loads.
  if (const eng::SceneData* keep = engine->scenes().persistent()) {
    for (const auto& root : keep->roots) DescribeCharacters(*root, withFrames, out);
  }
  if (const SceneCtrl* ctrl = SceneSystem::GetCurrent<SceneCtrl>()) {
    // Targets come from the controller's own list and not from a tree walk; entries that are gone,
    // have no action or are inactive are passed over.
    for (const eng::Ref<TouchRect>& ref : ctrl->touchRectList()) {
      const TouchRect* target = ref.get();
      if (!target || !target->hasAction() || !target->gameObject()->activeInHierarchy()) continue;
      out << "touch " << EscapeControls(eng::NodePath(target->gameObject())) << " at " << Pixels(target->center())
          << '\n';
    }
  }
  return out.str();
}

bool WorldText::IsWorldTarget(const eng::GameObject& go) {
  return go.GetComponentInParent<TouchRect>() != nullptr || go.GetComponentInChildren<SpriteCtrl>(true) != nullptr;
}

std::optional<eng::Vector2> WorldText::ScreenPointOf(const eng::GameObject& go) {
  const eng::Camera* cam = eng::Camera::main();
  if (!cam) return std::nullopt;
  const auto* target = go.GetComponentInParent<TouchRect>();
  // An enclosing touch target is preferred to the node's own position, so a character's path taps
  // the middle of its target.
  const eng::Vector3 world = target ? target->center() : go.transform()->position();
  const eng::Vector3 s = cam->WorldToScreenPoint(world);
  return eng::Vector2{s.x, s.y};
}
