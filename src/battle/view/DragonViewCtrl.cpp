#include "battle/view/DragonViewCtrl.h"

#include "app/DragonModel.h"
#include "battle/DragonCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "savedata/DragonData.h"
#include "ui/SpriteCtrl.h"

namespace Battle {

DragonViewCtrl::DragonViewCtrl(eng::Transform* dragonRoot) {
  if (dragonRoot == nullptr) return;
  _model = std::make_unique<DragonModel>(dragonRoot, DragonModel::Mode::Battle, true);
  // The fighter's own clock drives the pose, so the model does not run on frames.
  if (_model->spriteCtrl() != nullptr) _model->spriteCtrl()->selfUpdate(false);
  SetShown(false);
}

DragonViewCtrl::~DragonViewCtrl() = default;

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
  if (&dragon.dragonData() != _dragon) {
    _dragon = &dragon.dragonData();
    _model->ChangeRace(*_dragon);
    _lastFrame = 0;
  }
  SetShown(shown);
  SpriteCtrl* sprite = _model->spriteCtrl();
  if (sprite == nullptr || sprite->data() == nullptr) return;
  const SpriteAnim::AnimationDriver& pose = dragon.spriteAnim();
  // A one-shot pose played again (a second attack) starts over with the fighter's.
  const bool restarted = pose.wrapMode() == SpriteAnim::SpriteData::WrapMode::Once && pose.curFrameIndex() < _lastFrame;
  if (sprite->GetPlayedAnimationName() != dragon.playingAnim() || restarted)
    _model->Play(dragon.playingAnim(), pose.speedRate());
  _lastFrame = pose.curFrameIndex();
  if (pose.state() != SpriteAnim::AnimationState::Pause) sprite->UpdateAnimation(deltaTime);
  _model->OnUpdate();
}

}  // namespace Battle
