// The achievement list without a screen: which level of each kind is listed, and paying what is reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "masterdata/Achievement.h"
#include "menu/AchievementList.h"
#include "savedata/AchievementData.h"
#include "savedata/AchievementUtil.h"
#include "savedata/RecordData.h"
#include "savedata/SampleGameFixture.h"

namespace {

using Kind = MasterEnum::AchievementKind;
using Header::AchievementList;

class AchievementListTest : public SampleGameFixture {
 protected:
  // Hands out the shared progress object of the running game, so a change made through it is seen
  // by the list and by the payment.
  std::shared_ptr<AchievementData::Progress> P(int id) {
    return game->achievementData->GetProgress(static_cast<MasterEnum::Achievement>(id));
  }
  static std::vector<int> Ids(const AchievementList::Entries& list) {
    std::vector<int> ids;
    for (const auto& entry : list) ids.push_back(static_cast<int>(entry->mstData()->id()));
    return ids;
  }
};

TEST_F(AchievementListTest, EachKindListsItsFirstLevelNotReceivedInDisplayOrder) {
  // The last digit of an id is the level within its kind: with 201 received, HP is listed as 202.
  P(201)->received = true;
  for (int id : {1501, 1502, 1503}) P(id)->received = true;
  // The display order is not the id order: HP's 202 comes first, 101 follows 701, and 1001 and
  // 1101 close the list.
  const auto ids = Ids(AchievementList::MakeAchievementList());
  // HP shows its second level; the fast-clear kind, paid out, is gone.
  const std::vector<int> expected = {202, 301, 401, 501, 601, 701, 101, 801, 901, 1201, 1301, 1401, 1001, 1101};
  EXPECT_EQ(ids, expected);
}

TEST_F(AchievementListTest, PayingAllPaysEveryLevelReachedInARowAndDropsAPaidOutKind) {
  AchievementUtil::SetProgress(Kind::ADVGetItem, 200);  // all three levels
  AchievementUtil::SetProgress(Kind::HP, 650);          // two of three
  AchievementUtil::SetProgress(Kind::Ability, 1);       // the only level
  // A higher level reached while a lower one is not waits for it.
  AchievementUtil::SetProgress(Kind::Win, 0);
  // Set on the level itself, because SetProgress works on a whole kind and could not put the
  // second level ahead of the first.
  P(802)->progress = P(802)->progressMax;
  const int64_t money = game->GetMoney();
  const int32_t earned = game->recordData->earnMoney;

  auto list = AchievementList::MakeAchievementList();
  // The list passed in is updated in place, and the sum paid is returned.
  const int64_t gained = AchievementList::PayAllReached(list);

  // 1800 for the items, 900 for HP and 200 for the ability make 2900. The same sum goes to the
  // money and to the record of money earned.
  EXPECT_EQ(gained, (300 + 600 + 900) + (300 + 600) + 200);
  EXPECT_EQ(game->GetMoney(), money + gained);
  EXPECT_EQ(game->recordData->earnMoney, earned + gained);
  for (int id : {1401, 1402, 1403, 201, 202, 1001}) EXPECT_TRUE(P(id)->received) << id;
  EXPECT_FALSE(P(203)->received);
  EXPECT_FALSE(P(802)->received);
  const auto ids = Ids(list);
  EXPECT_EQ(ids.front(), 203);
  for (int gone : {1401, 1001}) EXPECT_EQ(std::count(ids.begin(), ids.end(), gone), 0) << gone;
  // Fifteen kinds less the two that are paid out.
  EXPECT_EQ(ids.size(), 13u);
  // The updated list must match one built afresh from the saved progress.
  EXPECT_EQ(Ids(AchievementList::MakeAchievementList()), ids);
}

TEST_F(AchievementListTest, HeadlessPayingWithNothingReachedChangesNothing) {
  // One short of the first goal of 300. Reaching exactly 300 below is enough to be paid.
  AchievementUtil::SetProgress(Kind::HP, 299);
  const int64_t money = game->GetMoney();
  EXPECT_EQ(AchievementList::HeadlessAllGet(), 0);
  EXPECT_EQ(game->GetMoney(), money);
  EXPECT_FALSE(P(201)->received);

  AchievementUtil::SetProgress(Kind::HP, 300);
  EXPECT_EQ(AchievementList::HeadlessAllGet(), 300);
  EXPECT_TRUE(P(201)->received);
  // The progress is still 300, but a received level is not paid twice.
  EXPECT_EQ(AchievementList::HeadlessAllGet(), 0);
}

TEST_F(AchievementListTest, TheBarFillsFromThePreviousLevelsGoal) {
  AchievementUtil::SetProgress(Kind::HP, 450);
  P(201)->received = true;
  const auto list = AchievementList::MakeAchievementList();
  ASSERT_EQ(static_cast<int>(list.front()->mstData()->id()), 202);
  // The second level runs from 300 to 600, so 450 is (450 - 300) / (600 - 300) = 0.5. Measured
  // from zero it would be 0.75.
  EXPECT_FLOAT_EQ(list.front()->progressFillRate(), 0.5f);
  EXPECT_FALSE(list.front()->canReceive());
}

}  // namespace
