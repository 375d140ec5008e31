/*
 * Shows the battle's effect and flash events on the field. An event's place and side are turned
 * into a position from the scene's nodes and the race's offsets, and the effect manager plays the
 * effect there. A special picks its path from its master data and may then be turned toward the
 * opponent. Screen flashes bypass the effect manager and tween the full-screen image directly.
 * Nodes that were not found leave null pointers, which are checked before use.
 */
#include "battle/view/BattleEffectView.h"

#include <cmath>
#include <string>

#include "app/EffectManager.h"
#include "battle/BattleCtrl.h"
#include "battle/view/ViewTween.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/DragonVarietyParam.h"
#include "foundation/Layout.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Special.h"
#include "savedata/DragonData.h"

namespace Battle {
namespace {
constexpr float kFlashRiseSeconds = 0.05f;

// A race's offset, drawn for a dragon facing right: the right side faces left.
eng::Vector3 Facing(eng::Vector3 offset, Side side) {
  // Only x is mirrored: an offset of (2, 1) becomes (-2, 1) on the right side, and the height
  // stays.
  if (side == Side::Right) offset.x = -offset.x;
  return offset;
}
}  // namespace

BattleEffectView::BattleEffectView(eng::Transform* sceneRoot) {
  _dragons = {Layout::Find(sceneRoot, "SpriteRoot/Dragon/PlayerDragon"),
              Layout::Find(sceneRoot, "SpriteRoot/Dragon/EnemyDragon")};
  _breeders = {Layout::Find(sceneRoot, "SpriteRoot/Chara/Player"), Layout::Find(sceneRoot, "SpriteRoot/Chara/Enemy")};
  if (eng::Transform* image = Layout::Find(sceneRoot, "SpriteRoot/Effect/FullScreenImage")) {
    _fullScreenImage = image->gameObject()->GetComponent<eng::SpriteRenderer>();
  }
}

eng::Vector3 BattleEffectView::PlaceOf(const BattleCtrl& battle, BattleEvent::Place place, Side side) {
  using Place = BattleEvent::Place;
  const auto index = static_cast<size_t>(side) & 1;
  // The origin needs no node, so it is answered before any lookup; a missing node gives the same
  // zero position below.
  if (place == Place::Origin) return {};
  eng::Transform* root = place == Place::Rod ? _breeders[index] : _dragons[index];
  if (root == nullptr) return {};
  const eng::Vector3 at = root->position();
  // Rod and foot are the node's own position, so the race's parameters are not loaded for them.
  if (place == Place::Rod || place == Place::Foot) return at;
  const DragonVarietyParam* look =
      DragonVarietyParam::GetOrLoad(battle.GetDragonCtrl(static_cast<int32_t>(index)).dragonData().race);
  // Declared outside the check because look may point to it until the switch returns; it supplies
  // default offsets for a race without parameters.
  const DragonVarietyParam fallback;
  if (look == nullptr) look = &fallback;
  switch (place) {
    case Place::DeathLight: return at + Facing(look->battleDeathLightBallOffset, side);
    case Place::Mouth: return at + Facing(look->battleMouthOffset, side);
    case Place::Hit: {
      const float range = VarietyParam::instance().BattleHitEffectRandomRange;
      const auto draw = [this, range] {
        _scatter = _scatter * 1664525u + 1013904223u;
        // The upper 24 bits are divided by 2 to the 24th, giving -1 up to 1 before the range is
        // applied: three quarters of the way up gives 0.5 of the range.
        return (static_cast<float>(_scatter >> 8) / 16777216.f * 2.f - 1.f) * range;
      };
      // Two named draws fix the order, x before y; inside one expression's function arguments the
      // order could vary.
      const float dx = draw();
      const float dy = draw();
      return at + Facing(look->battleBodyOffset, side) + eng::Vector3{dx, dy, 0.f};
    }
    default: return at + Facing(look->battleBodyOffset, side);
  }
}

// Plays one of a special's two effects. A value above 0 marks a single hit, which uses the hit
// effect if the special has one and falls back to the main effect otherwise.
void BattleEffectView::PlaySpecialEffect(const BattleCtrl& battle, const BattleEvent& event) {
  EffectManager* effects = EffectManager::instance();
  const MasterData::Special* special = MasterData::Special::Select(static_cast<MasterEnum::Special>(event.id));
  if (effects == nullptr || special == nullptr) return;
  const bool perHit = event.value > 0.f;
  const std::string& path = perHit && !special->hitEffect().empty() ? special->hitEffect() : special->effect();
  if (path.empty()) return;
  const eng::Vector3 at = PlaceOf(battle, event.place, event.side);
  const int32_t handle = effects->Play(path, at);
  if (event.place != BattleEvent::Place::Mouth) return;
  // A beam from the mouth turns toward the other dragon's body.
  const Side other = event.side == Side::Left ? Side::Right : Side::Left;
  // Aims at the body without scatter, so the beam's angle does not change from one shot to the
  // next for the same positions.
  const eng::Vector3 to = PlaceOf(battle, BattleEvent::Place::Body, other) - at;
  const float forward = event.side == Side::Left ? 1.f : -1.f;
  float theta = 0.f;
  // Dragons at practically the same place give no direction; the angle then stays 0 and the
  // division is avoided.
  if (const float length = std::sqrt(to.x * to.x + to.y * to.y); length > 1e-5f) {
    // The angle is measured from the side's own forward direction. For the left, a target at (3,
    // 3) gives 45 degrees; for the right, (-3, 3) gives 45 too, and the half turn around y mirrors
    // it. The clamp keeps rounding from pushing acos out of its domain.
    theta = std::acos(std::clamp(to.x * forward / length, -1.f, 1.f)) * 180.f / eng::Mathf::PI;
    // acos cannot tell up from down, so a lower target needs the sign turned.
    if (to.y < 0.f) theta = -theta;
  }
  if (eng::Transform* t = effects->GetTransform(handle)) {
    t->eulerAngles({0.f, event.side == Side::Right ? 180.f : 0.f, theta});
  }
}

void BattleEffectView::Flash(float peakSeconds, float fadeSeconds, float alpha) {
  if (_fullScreenImage == nullptr) return;
  // A flash still running would fight over the image's colour, so it is ended first.
  eng::Tween::KillTarget(_fullScreenImage);
  _fullScreenImage->enabled(true);
  // Without a rise the image starts white at the given alpha and only fades out.
  if (peakSeconds <= 0.f) {
    _fullScreenImage->color({1.f, 1.f, 1.f, alpha});
    ViewTween::Fade(_fullScreenImage, 0.f, fadeSeconds);
    return;
  }
  const eng::Color c = VarietyParam::instance().CriticalFlashColor;
  _fullScreenImage->color({c.r, c.g, c.b, 0.f});
  // The critical flash rises from clear to its colour's own alpha, then fades. Naming the image as
  // target lets the next flash kill the whole sequence.
  eng::Sequence::Create()
      .Append(ViewTween::Fade(_fullScreenImage, c.a, peakSeconds))
      .Append(ViewTween::Fade(_fullScreenImage, 0.f, fadeSeconds))
      .SetTarget(_fullScreenImage);
}

void BattleEffectView::OnBattleEvent(BattleCtrl& battle, const BattleEvent& event) {
  EffectManager* effects = EffectManager::instance();
  switch (event.kind) {
    case BattleEvent::Kind::Effect:
      if (effects == nullptr) return;
      effects->Play(static_cast<MasterEnum::Effect>(event.id), PlaceOf(battle, event.place, event.side),
                    event.value > 0.f);
      break;
    case BattleEvent::Kind::SpecialEffect: PlaySpecialEffect(battle, event); break;
    case BattleEvent::Kind::StopEffect:
      if (effects != nullptr) effects->Stop(static_cast<MasterEnum::Effect>(event.id), true);
      break;
    case BattleEvent::Kind::ScreenFlash: Flash(0.f, event.value, 1.f); break;
    case BattleEvent::Kind::CriticalFlash: Flash(kFlashRiseSeconds, event.value, 1.f); break;
    default: break;
  }
}

}  // namespace Battle
