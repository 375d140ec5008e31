/*
 * Puts a sprite model on the referee's node and plays the poses that Referee events name. In a
 * cave, or without the node, _model stays null and both handlers do nothing. OnBattleEvent and
 * OnTick share _gesture: the first sets it, the second swaps a finished gesture for the idle pose.
 */
#include "battle/view/RefereeViewCtrl.h"

#include "app/HasShadowModel.h"
#include "foundation/AppPath.h"
#include "foundation/Layout.h"
#include "foundation/ResourceLoader.h"
#include "foundation/SpriteAnim/SpriteData.h"
#include "ui/SpriteCtrl.h"

namespace Battle {
namespace {
using Anim = SpriteAnim::AnimationName;
constexpr const char* kRefereeSPA = "npc_referee";
}  // namespace

RefereeViewCtrl::RefereeViewCtrl(eng::Transform* sceneRoot, bool cave) {
  eng::Transform* root = Layout::Require(sceneRoot, "SpriteRoot/Chara/Referee");
  if (root == nullptr || cave) return;
  _model = std::make_unique<HasShadowModel>(root);
  SpriteCtrl* sprite = _model->spriteCtrl();
  if (sprite == nullptr) return;
  sprite->SetData(ResourceLoader::Load<SpriteAnim::SpriteData>(AppPath::LoadPath_CharaSPA(kRefereeSPA)));
  // Without loaded data there is nothing to play, and OnBattleEvent makes the same test.
  if (sprite->data() != nullptr) sprite->Play(Anim::Battle_SpecialMySelf);
}

RefereeViewCtrl::~RefereeViewCtrl() = default;

void RefereeViewCtrl::OnBattleEvent(BattleCtrl& /*battle*/, const BattleEvent& event) {
  SpriteCtrl* sprite = _model != nullptr ? _model->spriteCtrl() : nullptr;
  if (event.kind != BattleEvent::Kind::Referee || sprite == nullptr || sprite->data() == nullptr) return;
  // The event's id carries the pose as an animation number.
  const auto pose = static_cast<Anim>(event.id);
  sprite->Play(pose);
  // Other poses clear the flag, so OnTick does not replace them with idle.
  _gesture = pose == Anim::Battle_LAttack;
}

void RefereeViewCtrl::OnTick(const BattleCtrl& /*battle*/) {
  if (_model == nullptr) return;
  SpriteCtrl* sprite = _model->spriteCtrl();
  if (_gesture && sprite != nullptr && !sprite->IsPlaying(Anim::Battle_LAttack)) {
    _gesture = false;
    sprite->Play(Anim::Battle_Idle);
  }
  _model->OnUpdate();
}

}  // namespace Battle
