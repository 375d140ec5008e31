/*
 * Compares the resource paths and file names that AppPath builds from ids with fixed strings.
 */
#include <gtest/gtest.h>

#include "foundation/AppPath.h"

TEST(AppPathTest, FormsPathsAndNames) {
  // Ids are padded to four digits, so 12 becomes 0012, and the variant to two, so 3 becomes 03.
  // Rank icons are numbered from one: rank 0 gives 01 and rank 9 gives 10.
  const std::pair<std::string, std::string> cases[] = {
      {AppPath::LoadPath_DragonSPA(12), "SPA/Dragon/drg_0012"},
      {AppPath::ShortFilename_PlayerCharaSPA(Sex::Male), "plc_0101"},
      {AppPath::ShortFilename_PlayerCharaSPA(static_cast<Sex>(1)), "plc_0201"},
      {AppPath::Filename_PlayerCharaSPA(Sex::Female, 3), "plc_0201_03"},
      {AppPath::Filename_NPCSPA(601), "npc_0601"},
      {AppPath::LoadPath_MinionSPA(101), "SPA/Minion/min_0101"},
      {AppPath::LoadPath_CarbuncleSPA(), "SPA/Chara/npc_1801"},
      {AppPath::RankIconName(0), "icon_dra_rank_01"},
      {AppPath::RankIconName(9), "icon_dra_rank_10"},
      {AppPath::LoadPath_DragonVarietyParam(101), "Data/DragonVarietyParam/drg_0101"},
      {AppPath::LoadPath_DragonSpriteAtlas(12), "SpriteAtlas/Dragon/drg_0012"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}
