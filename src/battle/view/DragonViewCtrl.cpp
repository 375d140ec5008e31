/*
 * Keeps a dragon's model in step with its fighter and plays the effects that battle events ask
 * for. Follow is the polled half: it changes the race if needed, then sets visibility, facing,
 * sleep mark, blur and pose. OnBattleEvent is the other half and works on the same model, using
 * the facing that the last Follow stored. Without a root node there is no model, and both return
 * at once.
 */
#include "battle/view/DragonViewCtrl.h"

#include "app/DragonModel.h"
#include "app/EffectManager.h"
#include "battle/DragonCtrl.h"
#include "battle/view/ViewTween.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/DragonVarietyParam.h"
#include "savedata/DragonData.h"
#include "ui/SpriteCtrl.h"

namespace Battle {
namespace {
constexpr float kSwayLength = 150.f;
// The death light: the body glows white as it fades away.
constexpr eng::Color kDeathLightTint{5.f, 5.f, 5.f, 0.f};

eng::SpriteRenderer* SpriteOf(const DragonModel& model) {
  eng::Transform* sprite = model.spriteTransform();
  return sprite != nullptr ? sprite->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
}

// The renderer is also set as the tween's target, so that KillTarget on it can stop the tint at
// the end of the death light.
eng::Tween Tint(eng::SpriteRenderer* r, eng::Color end, float duration) {
  return eng::Tween::To([r] { return r->color(); }, [r](eng::Color c) { r->color(c); }, end, duration).SetTarget(r);
}
}  // namespace

DragonViewCtrl::DragonViewCtrl(eng::Transform* dragonRoot) {
  if (dragonRoot == nullptr) return;
  _model = std::make_unique<DragonModel>(dragonRoot, DragonModel::Mode::Battle, true);
  // The fighter's own clock drives the pose, so the model does not run on frames.
  if (_model->spriteCtrl() != nullptr) _model->spriteCtrl()->selfUpdate(false);
  SetShown(false);
}

// Defined here because deleting the model needs DragonModel as a complete type.
DragonViewCtrl::~DragonViewCtrl() = default;

// Uses _model unchecked; the constructor and Follow call it only with a model in place.
void DragonViewCtrl::SetShown(bool shown) {
  if (shown == _shown) return;
  _shown = shown;
  // Only the model's own nodes: the damage numbers below the same root stay on.
  for (eng::Transform* node : {_model->posRootTransform(), _model->shadowTransform()}) {
    if (node != nullptr) node->gameObject()->SetActive(shown);
  }
}

void DragonViewCtrl::Follow(const DragonCtrl& dragon, bool shown, float deltaTime) {
  if (_model == nullptr || !dragon.hasStatus()) return;
  // The data is compared by address. A new dragon also resets the last frame, so that the old
  // dragon's frame count is not mistaken for a pose being replayed.
  if (&dragon.dragonData() != _dragon) {
    _dragon = &dragon.dragonData();
    _model->ChangeRace(*_dragon);
    _lastFrame = 0;
  }
  SetShown(shown);
  // The facing must be set before the sleep mark is updated, since the mark's offset is mirrored
  // with it. The mark and the blur come before the sprite check, so they are updated even when no
  // sprite data is loaded.
  _facing = dragon.side() == Side::Left ? 1.f : -1.f;
  UpdateSleepMark(dragon);
  _model->UpdateBlur(deltaTime);
  SpriteCtrl* sprite = _model->spriteCtrl();
  if (sprite == nullptr || sprite->data() == nullptr) return;
  const SpriteAnim::AnimationDriver& pose = dragon.spriteAnim();
  // A one-shot pose played again (a second attack) starts over with the fighter's.
  const bool restarted = pose.wrapMode() == SpriteAnim::SpriteData::WrapMode::Once && pose.curFrameIndex() < _lastFrame;
  // If the last frame was 7 and the pose is now at 0 under the same name, the one-shot has been
  // replayed and Play is called again. Looping poses are left out of that test because their frame
  // index falls back at each wrap.
  if (sprite->GetPlayedAnimationName() != dragon.playingAnim() || restarted)
    _model->Play(dragon.playingAnim(), pose.speedRate());
  _lastFrame = pose.curFrameIndex();
  if (pose.state() != SpriteAnim::AnimationState::Pause) sprite->UpdateAnimation(deltaTime);
  _model->OnUpdate();
}

void DragonViewCtrl::UpdateSleepMark(const DragonCtrl& dragon) {
  EffectManager* effects = EffectManager::instance();
  if (effects == nullptr) return;
  const bool asleep = dragon.status().IsEnabledEffect(MasterEnum::StatusEffectKind::Sleep);
  // _sleepMark holds the handle of the playing effect, with 0 for none, so the effect starts once
  // on falling asleep and stops once on waking.
  if (asleep && _sleepMark == 0) {
    const DragonVarietyParam* look = DragonVarietyParam::GetOrLoad(dragon.dragonData().race);
    // A race without its own parameters uses the offset of a default-built set. The x part is
    // mirrored by the facing, so 30 becomes -30 for a dragon that is not on the left.
    eng::Vector3 offset = look != nullptr ? look->sleepEffectOffset3D() : DragonVarietyParam().sleepEffectOffset3D();
    offset.x *= _facing;
    _sleepMark = effects->Play(MasterEnum::Effect::SleepMark, _model->GetFootPos() + offset);
  } else if (!asleep && _sleepMark != 0) {
    effects->Stop(_sleepMark, true);
    _sleepMark = 0;
  }
}

void DragonViewCtrl::OnBattleEvent(const BattleEvent& event) {
  if (_model == nullptr) return;
  eng::SpriteRenderer* sprite = SpriteOf(*_model);
  eng::SpriteRenderer* shadow = _model->shadowRenderer();
  switch (event.kind) {
    case BattleEvent::Kind::DragonBlur:
      // For this kind of event the id carries the blur type.
      switch (static_cast<BattleEvent::Blur>(event.id)) {
        case BattleEvent::Blur::Radial: _model->StartRaidalBlur(); break;
        case BattleEvent::Blur::Velocity: _model->StartVelocityBlur(); break;
        case BattleEvent::Blur::None: _model->StopBlur(); break;
      }
      break;
    case BattleEvent::Kind::SwayBack:
      if (eng::Transform* pos = _model->posRootTransform()) {
        eng::Tween::KillTarget(pos, true);
        // Two yoyo loops make one move out and one back, each lasting event.value. A left-side
        // dragon at x 200 sways to 50 and returns, while one on the right sways to 350.
        ViewTween::MoveX(pos, pos->localPosition().x - kSwayLength * _facing, event.value)
            .SetLoops(2, eng::LoopType::Yoyo);
      }
      break;
    case BattleEvent::Kind::DeathLightFade:
      // The event's value is the length of the fade. The colour rises while alpha falls to 0, and
      // the shadow fades over the same time and curve so that both vanish together.
      if (sprite != nullptr) Tint(sprite, kDeathLightTint, event.value).SetEase(eng::Ease::InOutQuart);
      if (shadow != nullptr) ViewTween::Fade(shadow, 0.f, event.value).SetEase(eng::Ease::InOutQuart);
      break;
    case BattleEvent::Kind::DeathLightEnd:
      for (eng::SpriteRenderer* r : {sprite, shadow}) {
        if (r == nullptr) continue;
        // A fade still running would go on writing the colour, so it is stopped before white is
        // set. This makes the sprite and the shadow opaque again.
        eng::Tween::KillTarget(r);
        r->color(eng::Color::white());
      }
      break;
    default: break;
  }
}

}  // namespace Battle
