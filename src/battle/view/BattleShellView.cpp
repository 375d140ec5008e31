/*
 * Passes the battle's music, sound, fade-in and preload events on to the app's services. It keeps
 * no state of its own, and events whose manager does not exist are dropped. IsFadeInFinished reads
 * the fade's progress back from the fade system.
 */
#include "battle/view/BattleShellView.h"

#include <string>

#include "app/AudioManager.h"
#include "app/DragonModel.h"
#include "app/EffectManager.h"
#include "app/ScreenFadeSystem.h"
#include "battle/BattleCtrl.h"

namespace Battle {

void BattleShellView::OnBattleEvent(BattleCtrl& battle, const BattleEvent& event) {
  using Kind = BattleEvent::Kind;
  AudioManager* audio = AudioManager::instance();
  switch (event.kind) {
    case Kind::Music:
      if (audio != nullptr) audio->PlayBGM(static_cast<MasterEnum::BGM>(event.id), event.value, true);
      break;
    case Kind::ReservedMusic:
      if (audio != nullptr) audio->SetReservedPlayBGM(static_cast<MasterEnum::BGM>(event.id));
      break;
    case Kind::Sound:
      if (audio != nullptr) audio->PlaySE(static_cast<MasterEnum::SoundEffect>(event.id));
      break;
    case Kind::FadeIn: ScreenFadeSystem::IN(-1.f); break;
    case Kind::PreloadDragon: DragonModel::FetchSpriteData(static_cast<MasterEnum::DragonRace>(event.id)); break;
    case Kind::PreloadEffect:
      if (EffectManager* effects = EffectManager::instance()) {
        // Here the id is an index into the battle's own list of paths, not an effect's enum value;
        // at() throws if it is out of range.
        const std::string& path = battle.preloadedEffects().at(static_cast<size_t>(event.id));
        // Playing and stopping at once gets the effect loaded ahead of its first real use.
        effects->Stop(effects->Play(path, {}), true);
      }
      break;
    default: break;
  }
}

bool BattleShellView::IsFadeInFinished() const {
  return ScreenFadeSystem::status() == ScreenFadeSystem::Status::FadeIN_Completely;
}

}  // namespace Battle
