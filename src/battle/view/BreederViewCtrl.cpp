/*
 * Mirrors a breeder onto its scene nodes by polling. The first Follow fixes which breeder the side
 * shows, and later calls do nothing for a different one. Each call then advances the pose, places
 * the rod and accessories, moves a thrown rod and updates the balloon, in that order. Throws and
 * new balloons are noticed by comparing the breeder with what was stored at an earlier call.
 */
#include "battle/view/BreederViewCtrl.h"

#include <cmath>

#include "app/SimpleBreederCtrl.h"
#include "app/SpriteManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sys/Format.h"
#include "foundation/AppPath.h"
#include "foundation/Layout.h"
#include "foundation/ResourceLoader.h"
#include "foundation/SpriteAnim/SpriteData.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Accessory.h"
#include "masterdata/Rod.h"
#include "ui/SpriteCtrl.h"

namespace Battle {
namespace {
const char* SkillStatusName(BreederSkillStatus s) {
  switch (s) {
    case BreederSkillStatus::None: return "filling";
    case BreederSkillStatus::Triggered: return "full";
    case BreederSkillStatus::WaitEnemyProcessing: return "waiting";
    case BreederSkillStatus::Processing: return "performing";
  }
  return "?";
}

// A whole-unit offset of `strength` in a direction that changes `vibrato` times a second; the same
// step always gives the same direction, so the shake does not depend on the frame rate.
eng::Vector3 ShakeOffset(float elapsed, float strength, int32_t vibrato) {
  // Both inputs are clamped so that the cast to unsigned gets no negative number. At a vibrato of
  // 20, step 2 covers 0.10 up to 0.15 seconds, and all frames within that span share one
  // direction.
  const auto step = static_cast<uint32_t>(std::max(0.f, elapsed) * static_cast<float>(std::max(vibrato, 1)));
  // Unsigned multiplication wraps by definition, so a large step is harmless here. Adding 1 keeps
  // step 0 from hashing to 0.
  uint32_t h = (step + 1u) * 2654435761u;
  h ^= h >> 15;
  // The remainder is an angle in tenths of a degree: 900 becomes 90 degrees, which at strength 10
  // gives the offset (0, 10).
  const float angle = static_cast<float>(h % 3600u) * (3.14159265f / 1800.f);
  return {std::round(std::cos(angle) * strength), std::round(std::sin(angle) * strength), 0.f};
}
}  // namespace

BreederViewCtrl::BreederViewCtrl(eng::Transform* chara) : _chara(chara) {
  // Without a node nothing is looked up and _accessory stays null; Follow makes the same check
  // before it uses any of them.
  if (_chara == nullptr) return;
  _spriteCtrl = Layout::Require<SpriteCtrl>(_chara, "Sprite");
  _rod = Layout::Require(_chara, "Rod");
  if (_rod != nullptr) _rodRenderer = _rod->gameObject()->GetComponent<eng::SpriteRenderer>();
  _balloon = Layout::Require(_chara, "Balloon");
  if (_balloon != nullptr) {
    _balloonRenderer = _balloon->gameObject()->GetComponent<eng::SpriteRenderer>();
    // The rest position is taken before any shake has moved the node. Later shakes are offsets
    // from it, so they do not add up.
    _balloonBase = _balloon->localPosition();
  }
  _accessory = std::make_unique<AccessoryCtrl>(Layout::Require(_chara, "Acces"));
  // Follow advances the sprite with the battle's delta time, so the sprite must not also advance
  // by itself.
  if (_spriteCtrl != nullptr) _spriteCtrl->selfUpdate(false);
}

void BreederViewCtrl::Bind(const BreederCtrl& breeder) {
  _breeder = &breeder;
  if (_spriteCtrl != nullptr && breeder.charaID()) {
    _spriteCtrl->SetData(ResourceLoader::Load<SpriteAnim::SpriteData>(AppPath::LoadPath_CharaSPA(*breeder.charaID())));
  }
  if (_rodRenderer != nullptr) {
    const MasterData::Rod* row = breeder.mstRod();
    _rodRenderer->sprite(row != nullptr ? SpriteManager::GetSprite(SpriteAtlasID::IconsP, row->spriteName()) : nullptr);
  }
  // The index in acceIDs is the part position, so the order of that list decides where an
  // accessory is worn.
  for (size_t pos = 0; pos < breeder.acceIDs().size(); ++pos) {
    _accessory->SetData(MasterData::Accessory::Select(breeder.acceIDs()[pos]), static_cast<AccePartsPos>(pos));
  }
  _accessory->SetupSortingStuff(_spriteCtrl != nullptr ? _spriteCtrl->GetSpriteRenderer() : nullptr);
}

void BreederViewCtrl::Follow(const BreederCtrl* breeder, float deltaTime) {
  if (_chara == nullptr) return;
  // The choice is made once, even for null: a side hidden at the first call stays hidden if a
  // breeder is passed later, because _breeder remains null.
  if (!_bound) {
    _bound = true;
    _chara->gameObject()->SetActive(breeder != nullptr);
    if (breeder != nullptr) Bind(*breeder);
  }
  if (_breeder == nullptr || breeder != _breeder) return;
  if (_spriteCtrl != nullptr && _spriteCtrl->data() != nullptr) {
    const SpriteAnim::AnimationDriver& pose = breeder->spriteAnim();
    // Play is called only when the pose's name changes; otherwise the running animation is
    // advanced, and a paused pose holds its frame.
    if (_spriteCtrl->GetPlayedAnimationName() != pose.animationName()) _spriteCtrl->Play(pose.animationName());
    if (pose.state() != SpriteAnim::AnimationState::Pause) _spriteCtrl->UpdateAnimation(deltaTime);
  }
  const ThrownRod& thrown = breeder->thrownRod();
  // The start is captured once, on the first tick that sees the throw and before the flight moves
  // the rod. Requiring _rod here is what lets the _thrown branch below use it unchecked.
  if (thrown.thrown() && !_thrown && _rod != nullptr) {
    _thrown = true;
    _throwStart = _rod->localPosition();
  }
  if (_spriteCtrl != nullptr) {
    // A thrown rod and its renderer are withheld, which leaves the rod's place to the throw path
    // below.
    SimpleBreederCtrl::PlaceOnLocators(*_spriteCtrl, _thrown ? nullptr : _rod, _thrown ? nullptr : _rodRenderer,
                                       *_accessory);
  }
  if (_thrown) {
    // The path is relative to the start: from (10, 20), an offset of (5, -3) puts the rod at (15,
    // 17), with z unchanged.
    const eng::Vector2 p = thrown.position();
    _rod->localPosition({_throwStart.x + p.x, _throwStart.y + p.y, _throwStart.z});
    _rod->localRotation(eng::Quaternion::Euler(0.f, 0.f, thrown.rotation()));
  }
  FollowBalloon(*breeder);
}

void BreederViewCtrl::FollowBalloon(const BreederCtrl& breeder) {
  if (_balloonRenderer == nullptr) return;
  const BreederCtrl::BalloonType type = breeder.balloon();
  const float timer = breeder.balloonDisableTimer();
  // A balloon set again restarts its timer: it shows and shakes anew.
  const bool set = type != BreederCtrl::BalloonType::None && (type != _balloonType || timer > _balloonTimer);
  // Both values are stored before the early returns, so the next tick compares with this one. For
  // the same balloon, a timer going from 0.4 to 0.3 changes nothing, while 0.3 to 1.0 counts as
  // set again.
  _balloonType = type;
  _balloonTimer = timer;
  if (type == BreederCtrl::BalloonType::None) {
    // The shake is stopped first, or it would go on moving the node after it is put back.
    eng::Tween::KillTarget(_balloon);
    _balloon->localPosition(_balloonBase);
    _balloonRenderer->enabled(false);
    return;
  }
  if (!set) return;
  const auto index = static_cast<size_t>(type);
  _balloonRenderer->sprite(SpriteManager::GetSprite(SpriteAtlasID::BattleP, BreederCtrl::BalloonSpriteNames[index]));
  _balloonRenderer->enabled(true);
  eng::Tween::KillTarget(_balloon);
  const VarietyParam& vp = VarietyParam::instance();
  const float duration = vp.BreederBalloonDisplayDuration;
  const float strength = vp.BreederBalloonShakeStrength;
  const int32_t vibrato = vp.BreederBalloonShakeVibrato;
  eng::Transform* node = _balloon;
  const eng::Vector3 base = _balloonBase;
  // Running linearly from 0 to the duration makes the tweened value the elapsed seconds. The
  // callback holds copies and not this object, and its last step has no offset, so the balloon
  // ends on its base. The target is what lets KillTarget find the tween.
  eng::Tween::Value(0.f, duration, duration,
                    [node, base, strength, vibrato, duration](float elapsed) {
                      const eng::Vector3 o =
                          elapsed >= duration ? eng::Vector3{} : ShakeOffset(elapsed, strength, vibrato);
                      node->localPosition({base.x + o.x, base.y + o.y, base.z});
                    })
      .SetEase(eng::Ease::Linear)
      .SetTarget(node);
}

std::string BreederViewCtrl::Describe() const {
  // Before the first Follow the text is empty; "none" means the side was settled without a
  // breeder.
  if (_breeder == nullptr) return _bound ? "none" : "";
  std::string line = eng::sys::Format("rod skill {0}", SkillStatusName(_breeder->skillStatus()));
  if (_balloonRenderer != nullptr && _balloonRenderer->enabled()) {
    line += eng::sys::Format("  balloon {0}", BreederCtrl::BalloonSpriteNames[static_cast<size_t>(_balloonType)]);
  }
  if (_thrown) line += "  rod thrown";
  return line;
}

}  // namespace Battle
