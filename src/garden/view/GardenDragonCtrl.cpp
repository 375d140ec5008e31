/*
 * Builds the dragon's model under this component's transform and moves the model's position root,
 * not the component itself, with one tween at a time. OnCreated must run first, since it fetches
 * the nodes the other methods use. StartMove is the common path of plain moves, awaited moves and
 * the fly-away, and each jump to a new position stops the running tween beforehand.
 */
#include "garden/view/GardenDragonCtrl.h"

#include "app/AudioManager.h"
#include "app/DragonModel.h"
#include "app/EffectManager.h"
#include "app/TouchRect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/DragonVarietyParam.h"
#include "foundation/Layout.h"
#include "foundation/SpriteAnim/AnimationName.h"
#include "masterdata/DragonRace.h"

namespace Garden {

GardenDragonCtrl::GardenDragonCtrl() = default;
GardenDragonCtrl::~GardenDragonCtrl() = default;

void GardenDragonCtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  _dragonModel = std::make_unique<DragonModel>(transform(), DragonModel::Mode::Battle, true);
  // Taken once, from the component's own transform; MoveToCenterPos brings the position root back
  // here however far it has moved.
  centerPos = transform()->position();
  posRoot = _dragonModel->posRootTransform();
  // Without a parent the target stays null, and StartFlyaway then plays its animation, effect and
  // sound without travelling.
  if (eng::Transform* parent = transform()->parent()) flyawayTarget = Layout::Find(parent, "FlyawayTarget");
}

void GardenDragonCtrl::Update() {
  if (_dragonModel != nullptr) _dragonModel->OnUpdate();
}

TouchRect* GardenDragonCtrl::touchRect() {
  // Looked up on first use and kept; while nothing is found, each call searches again.
  if (_touchRect == nullptr) _touchRect = gameObject()->GetComponentInChildren<TouchRect>(true);
  return _touchRect;
}

void GardenDragonCtrl::SetTouchEnable(bool enable) {
  TouchRect* touch = touchRect();
  if (touch == nullptr) return;
  // Clearing first covers both cases: disabling ends here with no action, and enabling replaces
  // the old one.
  touch->SetAction(nullptr);
  if (!enable) return;
  touch->SetAction([this] {
    const MasterData::DragonRace* race = _dragonModel ? _dragonModel->raceData() : nullptr;
    AudioManager* audio = AudioManager::instance();
    if (race != nullptr && audio != nullptr) audio->PlaySE(race->voice1());
  });
}

void GardenDragonCtrl::StopMoves() {
  if (_move) _move.Kill();
  _move = eng::Tween();
}

eng::Tween GardenDragonCtrl::StartMove(eng::Vector3 pos, float duration) {
  StopMoves();
  // The empty tween returned here is what CoMoveTo tests for before it waits.
  if (posRoot == nullptr) return {};
  eng::Transform* root = posRoot;
  _move =
      eng::Tween::To([root] { return root->position(); }, [root](eng::Vector3 p) { root->position(p); }, pos, duration)
          .SetTarget(root->gameObject());
  return _move;
}

void GardenDragonCtrl::BeginToContract(eng::Vector3 stayPosition) {
  StopMoves();
  if (posRoot != nullptr) posRoot->position(stayPosition);
}

void GardenDragonCtrl::MoveToCenterPos() {
  MoveTo(centerPos);
}

void GardenDragonCtrl::MoveTo(eng::Vector3 pos) {
  StartMove(pos, MoveDuration);
}

eng::Routine GardenDragonCtrl::CoMoveTo(eng::Vector3 pos) {
  eng::Tween move = StartMove(pos, MoveDuration);
  if (move) co_await move.WaitForCompletion();
}

eng::Vector3 GardenDragonCtrl::GetEffectPlayPos() const {
  const eng::Vector3 base = posRoot != nullptr ? posRoot->position() : transform()->position();
  const DragonVarietyParam* param = _dragonModel ? _dragonModel->varietyParam() : nullptr;
  return param != nullptr ? base + param->gardenBodyOffset : base;
}

void GardenDragonCtrl::StartFlyaway(float duration) {
  if (_dragonModel == nullptr || posRoot == nullptr) return;
  _dragonModel->Play(SpriteAnim::AnimationName::Battle_Appear);
  // A tween still running would write its own position over the jump below.
  StopMoves();
  if (const DragonVarietyParam* param = _dragonModel->varietyParam()) {
    // The shift comes before StartMove so that the flight begins from the shifted place: at y 2
    // with an offset of 0.5 it starts from 2.5.
    const eng::Vector2 offset = param->farewellFlyawayOffset;
    posRoot->position(posRoot->position() + eng::Vector3{offset.x, offset.y, 0.f});
  }
  if (flyawayTarget != nullptr) StartMove(flyawayTarget->position(), duration).SetEase(eng::Ease::InCirc);
  const MasterData::DragonRace* race = _dragonModel->raceData();
  // A missing race counts as not ground and so gets the wing effect.
  const bool ground = race != nullptr && race->klass() == MasterEnum::DragonClass::Ground;
  const eng::Vector3 shadow =
      _dragonModel->shadowTransform() ? _dragonModel->shadowTransform()->position() : transform()->position();
  if (EffectManager* effects = EffectManager::instance()) {
    effects->Play(ground ? MasterEnum::Effect::DragonLanding : MasterEnum::Effect::GardenDragonFlyawayWing, shadow);
  }
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::DragonLandingWing);
}

}  // namespace Garden
