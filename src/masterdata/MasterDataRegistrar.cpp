#include "masterdata/MasterDataRegistrar.h"

#include "masterdata/AICond.h"
#include "masterdata/AICondKey.h"
#include "masterdata/AICondOp.h"
#include "masterdata/AICondSubject.h"
#include "masterdata/AILogicalOp.h"
#include "masterdata/AIPlan.h"
#include "masterdata/Ability.h"
#include "masterdata/AbilityKind.h"
#include "masterdata/AbilityTriggerType.h"
#include "masterdata/AcceCategory.h"
#include "masterdata/Accessory.h"
#include "masterdata/BGM.h"
#include "masterdata/BLvTable.h"
#include "masterdata/BSkill.h"
#include "masterdata/BSkillKind.h"
#include "masterdata/BattleParamAvoidRate.h"
#include "masterdata/BattleParamDefRate.h"
#include "masterdata/BattleParamHitRate.h"
#include "masterdata/BattleParamRengeki.h"
#include "masterdata/BattleParamSpeedRate.h"
#include "masterdata/BuffST.h"
#include "masterdata/ContractItem.h"
#include "masterdata/DebugDragonData.h"
#include "masterdata/DragonClass.h"
#include "masterdata/DragonGrowthEvent.h"
#include "masterdata/DragonPersonality.h"
#include "masterdata/DragonRace.h"
#include "masterdata/DragonRaceCategory.h"
#include "masterdata/Effect.h"
#include "masterdata/Item.h"
#include "masterdata/ItemCategory.h"
#include "masterdata/ItemSubCategory.h"
#include "masterdata/Rod.h"
#include "masterdata/RodEffect.h"
#include "masterdata/RodFeature.h"
#include "masterdata/RodTarget.h"
#include "masterdata/RodTriggerType.h"
#include "masterdata/RodTriggerableNumType.h"
#include "masterdata/SoundEffect.h"
#include "masterdata/Special.h"
#include "masterdata/SpecialCategory.h"
#include "masterdata/SpecialEffPos.h"
#include "masterdata/SpecialExEffect.h"
#include "masterdata/SpecialKind.h"
#include "masterdata/SpecialTarget.h"
#include "masterdata/StComment.h"
#include "masterdata/StCommentCategory.h"
#include "masterdata/StatusEffect.h"
#include "masterdata/StatusEffectKind.h"
#include "masterdata/TreasureEffect.h"
#include "masterdata/TreasureLotTable.h"

namespace MasterData {

const std::vector<MasterDataRegistration>& MasterDataRegistrar::list() {
  // Keep the ordinal order of the upper-cased names ("ADV" before "AICond", "BGM" before "BLvTable").
  static const std::vector<MasterDataRegistration> registrations = {
      MasterRegistration<Ability>(),
      MasterRegistration<AbilityKind>(),
      MasterRegistration<AbilityTriggerType>(),
      MasterRegistration<AcceCategory>(),
      MasterRegistration<Accessory>(),
      MasterRegistration<AICond>(),
      MasterRegistration<AICondKey>(),
      MasterRegistration<AICondOp>(),
      MasterRegistration<AICondSubject>(),
      MasterRegistration<AILogicalOp>(),
      MasterRegistration<AIPlan>(),
      MasterRegistration<BattleParamAvoidRate>(),
      MasterRegistration<BattleParamDefRate>(),
      MasterRegistration<BattleParamHitRate>(),
      MasterRegistration<BattleParamRengeki>(),
      MasterRegistration<BattleParamSpeedRate>(),
      MasterRegistration<BGM>(),
      MasterRegistration<BLvTable>(),
      MasterRegistration<BSkill>(),
      MasterRegistration<BSkillKind>(),
      MasterRegistration<BuffST>(),
      MasterRegistration<ContractItem>(),
      MasterRegistration<DebugDragonData>(),
      MasterRegistration<DragonClass>(),
      MasterRegistration<DragonGrowthEvent>(),
      MasterRegistration<DragonPersonality>(),
      MasterRegistration<DragonRace>(),
      MasterRegistration<DragonRaceCategory>(),
      MasterRegistration<Effect>(),
      MasterRegistration<Item>(),
      MasterRegistration<ItemCategory>(),
      MasterRegistration<ItemSubCategory>(),
      MasterRegistration<Rod>(),
      MasterRegistration<RodEffect>(),
      MasterRegistration<RodFeature>(),
      MasterRegistration<RodTarget>(),
      MasterRegistration<RodTriggerableNumType>(),
      MasterRegistration<RodTriggerType>(),
      MasterRegistration<SoundEffect>(),
      MasterRegistration<Special>(),
      MasterRegistration<SpecialCategory>(),
      MasterRegistration<SpecialEffPos>(),
      MasterRegistration<SpecialExEffect>(),
      MasterRegistration<SpecialKind>(),
      MasterRegistration<SpecialTarget>(),
      MasterRegistration<StatusEffect>(),
      MasterRegistration<StatusEffectKind>(),
      MasterRegistration<StComment>(),
      MasterRegistration<StCommentCategory>(),
      MasterRegistration<TreasureEffect>(),
      MasterRegistration<TreasureLotTable>(),
  };
  return registrations;
}

}  // namespace MasterData
