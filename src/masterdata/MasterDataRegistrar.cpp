/*
 * Holds the list that tells the loader which master tables exist. Each entry pairs a table's name
 * with two functions, one that loads its asset and one that switches its texts, so callers can
 * treat all row types alike without knowing them. MasterDataExtension walks the list once to load,
 * building each asset path from the name, and once more to set the language. The includes above
 * the list are needed because each entry is made from the complete row class.
 */
#include "masterdata/MasterDataRegistrar.h"

#include "masterdata/ADV.h"
#include "masterdata/ADVLocation.h"
#include "masterdata/ADVRareCave.h"
#include "masterdata/AICond.h"
#include "masterdata/AICondKey.h"
#include "masterdata/AICondOp.h"
#include "masterdata/AICondSubject.h"
#include "masterdata/AILogicalOp.h"
#include "masterdata/AIPlan.h"
#include "masterdata/Ability.h"
#include "masterdata/AbilityKind.h"
#include "masterdata/AbilityLearningTable.h"
#include "masterdata/AbilityTriggerType.h"
#include "masterdata/AcceCategory.h"
#include "masterdata/Accessory.h"
#include "masterdata/Achievement.h"
#include "masterdata/AchievementKind.h"
#include "masterdata/Areana.h"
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
#include "masterdata/ChampionShip.h"
#include "masterdata/ContractItem.h"
#include "masterdata/DebugDragonData.h"
#include "masterdata/DragonClass.h"
#include "masterdata/DragonGrowthEvent.h"
#include "masterdata/DragonPersonality.h"
#include "masterdata/DragonRace.h"
#include "masterdata/DragonRaceCategory.h"
#include "masterdata/Effect.h"
#include "masterdata/Enemy.h"
#include "masterdata/EpiPlayCond.h"
#include "masterdata/Episode.h"
#include "masterdata/Event.h"
#include "masterdata/EventBattle.h"
#include "masterdata/EventKind.h"
#include "masterdata/EventReward.h"
#include "masterdata/ExAreana.h"
#include "masterdata/Item.h"
#include "masterdata/ItemCategory.h"
#include "masterdata/ItemSubCategory.h"
#include "masterdata/MapAbility.h"
#include "masterdata/MapBalloon.h"
#include "masterdata/MapCategory.h"
#include "masterdata/MapCave.h"
#include "masterdata/MapItem.h"
#include "masterdata/MapSpecial.h"
#include "masterdata/MapStatus.h"
#include "masterdata/Medal.h"
#include "masterdata/Person.h"
#include "masterdata/PersonHelp.h"
#include "masterdata/PvPDragonData.h"
#include "masterdata/PvPRankReward.h"
#include "masterdata/PvPReward.h"
#include "masterdata/PvPTeam.h"
#include "masterdata/Rod.h"
#include "masterdata/RodEffect.h"
#include "masterdata/RodFeature.h"
#include "masterdata/RodSmithEventReward.h"
#include "masterdata/RodTarget.h"
#include "masterdata/RodTriggerType.h"
#include "masterdata/RodTriggerableNumType.h"
#include "masterdata/SetCharaAnim.h"
#include "masterdata/SoundEffect.h"
#include "masterdata/Special.h"
#include "masterdata/SpecialCategory.h"
#include "masterdata/SpecialEffPos.h"
#include "masterdata/SpecialExEffect.h"
#include "masterdata/SpecialKind.h"
#include "masterdata/SpecialLearningTable.h"
#include "masterdata/SpecialTarget.h"
#include "masterdata/StComment.h"
#include "masterdata/StCommentCategory.h"
#include "masterdata/StatusEffect.h"
#include "masterdata/StatusEffectKind.h"
#include "masterdata/Story.h"
#include "masterdata/StoryCmd.h"
#include "masterdata/SystemFlag.h"
#include "masterdata/Tips.h"
#include "masterdata/TipsKind.h"
#include "masterdata/TreasureEffect.h"
#include "masterdata/TreasureLotTable.h"
#include "masterdata/Tutorial.h"

namespace MasterData {

// A table left out of this list is neither loaded by LoadTables nor switched by
// ChangeMasterDataLanguages, so a new table needs both its include and an entry here. Upper-casing
// decides some places that plain ordering would swap: RodTriggerableNumType comes before
// RodTriggerType because A sorts before T, and StatusEffect before StComment because A sorts
// before C, while in a case-sensitive comparison the capital letter would come first in both
// pairs. The name comes from the row's kTableName and becomes the last part of the asset path, so
// the entry for Item loads from Data/MasterData/Item.
const std::vector<MasterDataRegistration>& MasterDataRegistrar::list() {
  // Keep the ordinal order of the upper-cased names ("ADV" before "AICond", "BGM" before "BLvTable").
  static const std::vector<MasterDataRegistration> registrations = {
      MasterRegistration<Ability>(),
      MasterRegistration<AbilityKind>(),
      MasterRegistration<AbilityLearningTable>(),
      MasterRegistration<AbilityTriggerType>(),
      MasterRegistration<AcceCategory>(),
      MasterRegistration<Accessory>(),
      MasterRegistration<Achievement>(),
      MasterRegistration<AchievementKind>(),
      MasterRegistration<ADV>(),
      MasterRegistration<ADVLocation>(),
      MasterRegistration<ADVRareCave>(),
      MasterRegistration<AICond>(),
      MasterRegistration<AICondKey>(),
      MasterRegistration<AICondOp>(),
      MasterRegistration<AICondSubject>(),
      MasterRegistration<AILogicalOp>(),
      MasterRegistration<AIPlan>(),
      MasterRegistration<Areana>(),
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
      MasterRegistration<ChampionShip>(),
      MasterRegistration<ContractItem>(),
      MasterRegistration<DebugDragonData>(),
      MasterRegistration<DragonClass>(),
      MasterRegistration<DragonGrowthEvent>(),
      MasterRegistration<DragonPersonality>(),
      MasterRegistration<DragonRace>(),
      MasterRegistration<DragonRaceCategory>(),
      MasterRegistration<Effect>(),
      MasterRegistration<Enemy>(),
      MasterRegistration<EpiPlayCond>(),
      MasterRegistration<Episode>(),
      MasterRegistration<Event>(),
      MasterRegistration<EventBattle>(),
      MasterRegistration<EventKind>(),
      MasterRegistration<EventReward>(),
      MasterRegistration<ExAreana>(),
      MasterRegistration<Item>(),
      MasterRegistration<ItemCategory>(),
      MasterRegistration<ItemSubCategory>(),
      MasterRegistration<MapAbility>(),
      MasterRegistration<MapBalloon>(),
      MasterRegistration<MapCategory>(),
      MasterRegistration<MapCave>(),
      MasterRegistration<MapItem>(),
      MasterRegistration<MapSpecial>(),
      MasterRegistration<MapStatus>(),
      MasterRegistration<Medal>(),
      MasterRegistration<Person>(),
      MasterRegistration<PersonHelp>(),
      MasterRegistration<PvPDragonData>(),
      MasterRegistration<PvPRankReward>(),
      MasterRegistration<PvPReward>(),
      MasterRegistration<PvPTeam>(),
      MasterRegistration<Rod>(),
      MasterRegistration<RodEffect>(),
      MasterRegistration<RodFeature>(),
      MasterRegistration<RodSmithEventReward>(),
      MasterRegistration<RodTarget>(),
      MasterRegistration<RodTriggerableNumType>(),
      MasterRegistration<RodTriggerType>(),
      MasterRegistration<SetCharaAnim>(),
      MasterRegistration<SoundEffect>(),
      MasterRegistration<Special>(),
      MasterRegistration<SpecialCategory>(),
      MasterRegistration<SpecialEffPos>(),
      MasterRegistration<SpecialExEffect>(),
      MasterRegistration<SpecialKind>(),
      MasterRegistration<SpecialLearningTable>(),
      MasterRegistration<SpecialTarget>(),
      MasterRegistration<StatusEffect>(),
      MasterRegistration<StatusEffectKind>(),
      MasterRegistration<StComment>(),
      MasterRegistration<StCommentCategory>(),
      MasterRegistration<Story>(),
      MasterRegistration<StoryCmd>(),
      MasterRegistration<SystemFlag>(),
      MasterRegistration<Tips>(),
      MasterRegistration<TipsKind>(),
      MasterRegistration<TreasureEffect>(),
      MasterRegistration<TreasureLotTable>(),
      MasterRegistration<Tutorial>(),
  };
  // Returns a reference to the static vector, so it stays valid until the statics are destroyed at
  // program exit and callers can loop over it without a copy. C++ guarantees that the vector is
  // built just once, even if several threads make the first call together.
  return registrations;
}

}  // namespace MasterData
