// Achievements, album, records and medals: their own rules.
#include <gtest/gtest.h>

#include "SampleGameFixture.h"
#include "engine/core/Log.h"
#include "masterdata/Achievement.h"
#include "savedata/AchievementData.h"
#include "savedata/AlbumData.h"
#include "savedata/MedalData.h"
#include "savedata/RecordData.h"

namespace {

// Only for ids that are in the table, since the looked-up pointer is dereferenced unchecked.
const MasterData::Achievement& Row(int id) {
  return *MasterData::Achievement::Select(static_cast<MasterEnum::Achievement>(id));
}

class ProgressRecordsTest : public SampleGameFixture {};

TEST_F(ProgressRecordsTest, ReachingTheMaximumCountsOnce) {
  AchievementData& data = *game->achievementData;
  AchievementData::AddProgress(Row(201), 250);
  EXPECT_FALSE(data.GetProgress(Row(201).id())->achieved);
  EXPECT_EQ(game->recordData->achievedNum, 0);
  // 250 + 100 = 350 is cut to the maximum of 300, and reaching it sets the achievement, the new
  // mark and the total together.
  AchievementData::AddProgress(Row(201), 100);
  const auto entry = data.GetProgress(Row(201).id());
  EXPECT_EQ(entry->progress, 300);
  EXPECT_TRUE(entry->achieved);
  EXPECT_TRUE(data.newMark);
  EXPECT_EQ(game->recordData->achievedNum, 1);
  // Clearing the mark makes a second award visible: setting 5000 on a finished achievement must
  // neither raise the mark again nor count it twice.
  data.newMark = false;
  AchievementData::SetProgress(Row(201), 5000);
  EXPECT_EQ(entry->progress, 300);
  EXPECT_FALSE(data.newMark);
  EXPECT_EQ(game->recordData->achievedNum, 1);
  data.Reset();
  EXPECT_TRUE(data.progressByID.empty());
}

TEST_F(ProgressRecordsTest, MaximaFromTheTables) {
  AchievementData& data = *game->achievementData;
  struct Case {
    int id;
    int max;
    int before;
  } cases[] = {
      {106, 2, 0},      // rank SS: its two arena battles
      {107, 3, 0},      // a championship rank
      {101, 2, 0},      // rank D
      {202, 600, 300},  // level 2 knows the maximum of level 1
      {201, 300, 0},
  };
  for (const Case& c : cases) {
    // Both maxima are filled in when the entry is read, with no progress needed. Achievement 202
    // reports 300 as its earlier maximum, the same number 201 has as its own.
    const auto entry = data.GetProgress(static_cast<MasterEnum::Achievement>(c.id));
    EXPECT_EQ(entry->progressMax, c.max) << c.id;
    EXPECT_EQ(entry->beforeLevelProgressMax, c.before) << c.id;
  }
  eng::LogCapture capture;
  // An id without a row is reported in the log.
  data.GetProgress(static_cast<MasterEnum::Achievement>(9999));
  EXPECT_EQ(capture.Count("Achievement master record not foudn: 9999"), 1);
}

TEST_F(ProgressRecordsTest, AFullAlbumKeepsItsFavourites) {
  AlbumData& album = *game->albumData;
  for (int i = 0; i < AlbumData::MaxHistory; ++i) album.AddDragon(std::make_shared<DragonData>());
  album.dragonHistory[0]->favo = true;
  // Holding the pointer keeps the dropped dragon alive, so the address comparison below can't be
  // fooled by a new object in the same memory.
  const auto second = album.dragonHistory[1];
  // The list is full at 40. Index 0 is a favourite, so the oldest dragon that isn't one, at index
  // 1, makes room and the new dragon goes to the end.
  const auto added = album.AddDragon(std::make_shared<DragonData>());
  ASSERT_EQ(album.dragonHistory.size(), 40u);
  EXPECT_TRUE(album.dragonHistory[0]->favo);
  EXPECT_NE(album.dragonHistory[1], second);
  EXPECT_EQ(album.dragonHistory.back(), added);
  EXPECT_GE(added->uid, 0);

  // With favourites only, nothing may be dropped by the normal rule. The album logs this and gives
  // up its oldest entry anyway, which leaves 39 favourites and the new dragon.
  for (auto& entry : album.dragonHistory) entry->favo = true;
  const auto oldest = album.dragonHistory[0];
  eng::LogCapture capture;
  album.AddDragon(std::make_shared<DragonData>());
  EXPECT_EQ(capture.Count("There is no blank in dragonHistory:40"), 1);
  EXPECT_NE(album.dragonHistory[0], oldest);
  EXPECT_EQ(album.CalcFavoHistoryNum(), 39);
}

TEST_F(ProgressRecordsTest, PersonsAndMedalsAreMarkedNewOnce) {
  AlbumData& album = *game->albumData;
  const auto person = static_cast<MasterEnum::Person>(4);
  album.AddPerson(person);
  EXPECT_TRUE(album.IsOpen(person) && album.IsNew(person) && album.newPerson);
  // The result tells whether a mark was actually removed, so the second call gives false.
  EXPECT_TRUE(album.UnsetNew(person));
  EXPECT_FALSE(album.UnsetNew(person));
  album.newPerson = false;
  // Adding a known person again raises neither the person's own mark nor the album's.
  album.AddPerson(person);
  EXPECT_FALSE(album.IsNew(person) || album.newPerson);

  MedalData& medals = *game->medalData;
  const auto medal = static_cast<MasterEnum::Medal>(10);
  EXPECT_TRUE(medals.TrySetStatus(medal));
  // Only the first award returns true, so a caller can use the result to react once.
  EXPECT_FALSE(medals.TrySetStatus(medal));
  EXPECT_TRUE(medals.GetStatus(medal) && medals.GetNewMark(medal) && medals.gotNewMedal);
  EXPECT_EQ(medals.HaveCount(), 1);
  medals.AddRareDestAppearNum(static_cast<MasterEnum::ADVLocation>(1));
  medals.AddRareDestAppearNum(static_cast<MasterEnum::ADVLocation>(2));
  medals.AddRareDestAppearNum(static_cast<MasterEnum::ADVLocation>(1));
  // The total runs over all locations: two for location 1 and one for location 2.
  EXPECT_EQ(medals.GetAllRareDestAppearNum(), 3);
  medals.AddMemoryBattleWonNum(person);
  EXPECT_EQ(medals.GetMemoryBattleWonNum(person), 1);
  // A person without any recorded win reads as 0.
  EXPECT_EQ(medals.GetMemoryBattleWonNum(static_cast<MasterEnum::Person>(5)), 0);
}

}  // namespace
