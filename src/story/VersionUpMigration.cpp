/*
 * Brings an older save up to this release and collects the notices that tell the player about it.
 * The breeder's level is handled in two steps, a check that changes nothing and an apply that
 * writes its result, while Migrate changes the save directly and returns its notices in the order
 * they were added.
 */
#include "story/VersionUpMigration.h"

#include "engine/core/Log.h"
#include "foundation/MasterEnum/Episode.h"
#include "foundation/MasterEnum/Item.h"
#include "masterdata/BLvTable.h"
#include "savedata/GameData.h"
#include "savedata/SystemFlagData.h"

namespace Boot {

namespace {
using Localize::TextID;
using SE = MasterEnum::SoundEffect;
constexpr int32_t kSuppliedItemNum = 5;
}  // namespace

// Climbs while the experience reaches the total in the current level's row. With totals of 100,
// 200 and 300 for levels 3, 4 and 5, a level 3 breeder with 250 ends at level 5 with the points of
// rows 3 and 4. A missing row or the top level stops it.
VersionUpMigration::LevelCatchUp VersionUpMigration::CheckBreederLevel(const BreederData& breeder) {
  LevelCatchUp result{breeder.level, 0, false};
  const int32_t maxLevel = MasterData::BLvTable::maxLevel();
  while (result.level < maxLevel) {
    const MasterData::BLvTable* row = MasterData::BLvTable::Select(result.level);
    if (row == nullptr || breeder.exp < row->totalExp()) break;
    result.gainedPoints += row->skillPoint();
    result.level += 1;
  }
  result.raised = result.level > breeder.level;
  return result;
}

void VersionUpMigration::ApplyBreederLevel(BreederData& breeder, const LevelCatchUp& catchUp) {
  if (!catchUp.raised) return;
  breeder.skillPoint += catchUp.gainedPoints;
  breeder.level = catchUp.level;
  breeder.UpdateSkillPointConsumable();
}

// Not to be run twice for one save: below release 2 the items would be added again. The two
// supplies are independent, so a save past the tutorial with Episode_Chapter3_3 played gets 5 + 5
// = 10.
std::vector<VersionUpMigration::Notice> VersionUpMigration::Migrate(GameData& game, int32_t fromRelease) {
  std::vector<Notice> notices;
  if (fromRelease < 2) {
    eng::Log::Info("VersionUpGuid GameData.current.releaseVer < 2");
    if (game.breederData) game.breederData->ResetShopSkillForUpdateOver_v120();
    for (const TextID text : {TextID::Common_VersionUp120_BSkillReset, TextID::Common_VersionUp120_ShopOpen,
                              TextID::Common_VersionUp120_AcceInfo}) {
      notices.push_back({text, SE::JingleEventOpen});
    }
    if (!game.IsInTutorial()) {
      game.inventory->AddItem(MasterEnum::Item::Item_0131, kSuppliedItemNum);
      notices.push_back({TextID::Common_VersionUp120_ItemSupply1, SE::JingleEventOpen});
    }
    // The episode flags are read on the current record, which the guide migrates.
    if (SystemFlagData::GetEpisodeFlag(static_cast<int32_t>(MasterEnum::Episode::Episode_Chapter3_3))) {
      game.inventory->AddItem(MasterEnum::Item::Item_0131, kSuppliedItemNum);
      notices.push_back({TextID::Common_VersionUp120_ItemSupply2, SE::JingleEventOpen});
    }
  } else if (fromRelease == 2) {
    eng::Log::Info("VersionUpGuid GameData.current.releaseVer == 2");
    // Has to come before the shop's new items are opened below, or it would reset them.
    game.shopOpenData->Initialize();
  }
  if (game.shopOpenData->OpenNewItemWhenReleaseVerUp()) notices.push_back({TextID::Common_VersionUp_Shop});
  if (game.dpShopOpenData->OpenNewItemWhenReleaseVerUp()) notices.push_back({TextID::Common_VersionUp_DPShop});
  if (fromRelease <= 2 && game.championshipData->IsCompleteInAnyOneOfCategories()) {
    game.exAreanaData->Initialize();
    game.exAreanaData->SetOpen(ExAreanaRank::D);
    notices.push_back({TextID::Areana_UnlockExAreana, SE::JingleStoryDialog, true});
  }
  return notices;
}

}  // namespace Boot
