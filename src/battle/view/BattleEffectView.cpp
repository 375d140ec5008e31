#include "battle/view/BattleEffectView.h"

#include "app/EffectManager.h"
#include "battle/view/ViewTween.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Layout.h"

namespace Battle {

BattleEffectView::BattleEffectView(eng::Transform* sceneRoot) {
  _dragons = {Layout::Find(sceneRoot, "SpriteRoot/Dragon/PlayerDragon"),
              Layout::Find(sceneRoot, "SpriteRoot/Dragon/EnemyDragon")};
  _breeders = {Layout::Find(sceneRoot, "SpriteRoot/Chara/Player"), Layout::Find(sceneRoot, "SpriteRoot/Chara/Enemy")};
  if (eng::Transform* image = Layout::Find(sceneRoot, "SpriteRoot/Effect/FullScreenImage")) {
    _fullScreenImage = image->gameObject()->GetComponent<eng::SpriteRenderer>();
  }
}

void BattleEffectView::OnBattleEvent(BattleCtrl& /*battle*/, const BattleEvent& event) {
  EffectManager* effects = EffectManager::instance();
  const auto side = static_cast<size_t>(event.side) & 1;
  switch (event.kind) {
    case BattleEvent::Kind::Effect: {
      if (effects == nullptr) return;
      eng::Transform* at = nullptr;
      switch (event.place) {
        case BattleEvent::Place::Foot:
        case BattleEvent::Place::Body:
        case BattleEvent::Place::DeathLight: at = _dragons[side]; break;
        case BattleEvent::Place::Rod: at = _breeders[side]; break;
        case BattleEvent::Place::Origin: break;
      }
      effects->Play(static_cast<MasterEnum::Effect>(event.id), at != nullptr ? at->position() : eng::Vector3{},
                    event.value > 0.f);
      break;
    }
    case BattleEvent::Kind::StopEffect:
      if (effects != nullptr) effects->Stop(static_cast<MasterEnum::Effect>(event.id), true);
      break;
    case BattleEvent::Kind::ScreenFlash:
      if (_fullScreenImage == nullptr) return;
      eng::Tween::KillTarget(_fullScreenImage);
      _fullScreenImage->color({1.f, 1.f, 1.f, 1.f});
      ViewTween::Fade(_fullScreenImage, 0.f, event.value);
      break;
    default: break;
  }
}

}  // namespace Battle
