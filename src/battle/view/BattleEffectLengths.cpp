/*
 * Works out how long an effect plays from its template's particle systems, without playing it, and
 * stores the round start's length in the start record.
 */
#include "battle/view/BattleEffectLengths.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "foundation/ResourceLoader.h"
#include "masterdata/Effect.h"

namespace Battle {

float BattleEffectLengths::PlaySeconds(MasterEnum::Effect id) {
  const MasterData::Effect* row = MasterData::Effect::Select(id);
  const eng::GameObject* tpl = row != nullptr ? ResourceLoader::Load<eng::GameObject>(row->path().current) : nullptr;
  if (tpl == nullptr) return 0.f;
  float seconds = 0.f;
  for (const eng::ParticleSystem* ps : tpl->GetComponentsInChildren<eng::ParticleSystem>(true)) {
    // The last particle can be born as emission ends: a duration of 1 with a lifetime of 0.5
    // counts as 1.5 seconds.
    if (!ps->loop) seconds = std::max(seconds, ps->duration + ps->startLifetime);
  }
  return seconds;
}

void BattleEffectLengths::Fill(BattleCtrl::StartParam& param) {
  param._roundStartEffectSeconds = PlaySeconds(MasterEnum::Effect::BattleRoundStart);
}

}  // namespace Battle
