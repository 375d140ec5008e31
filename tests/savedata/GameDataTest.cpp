// The game record's rules and the small records: caps, the turn seed, per-race ranks, daily resets,
// the clock that never runs backwards, flags, the backup code and the treasure box.
#include <gtest/gtest.h>

#include "SaveTestFixture.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "savedata/GameData.h"
#include "savedata/GameDataManager.h"

namespace {

using eng::sys::DateTime;
using eng::sys::DateTimeKind;
using eng::sys::TimeSpan;

// Every test starts from a record that a new store has just loaded. The fixture shares ownership
// of the current record, so a test can write fields directly and then call the static entry
// points, such as SystemFlagData::Set, which work on that same record.
class GameDataTest : public SaveTestFixture {
 protected:
  void SetUp() override {
    SaveTestFixture::SetUp();
    ASSERT_EQ(NewStore().LoadGameDataStep(), std::nullopt);
    game = GameData::current();
  }
  void SetNow(int day, int hour, int minute) {
    wallClock->Set(DateTime(2024, 5, day, hour, minute, 0, DateTimeKind::Local));
  }

  std::shared_ptr<GameData> game;
};

}  // namespace

TEST_F(GameDataTest, MoneyAndDailyPointsAreClamped) {
  // Ten below the cap, so adding 20 can raise the balance by only 10. The earned counter still
  // takes the full 20: it follows the amount given, not the amount that fitted.
  game->__money = GameData::MoneyMax - 10;
  game->recordData->earnMoney = 0;
  game->AddMoney(20, false);
  EXPECT_EQ(game->GetMoney(), GameData::MoneyMax);
  EXPECT_EQ(game->recordData->earnMoney, 20);

  game->__money = 300;
  game->ConsumeMoney(500);
  EXPECT_EQ(game->GetMoney(), 0);
  game->dailyPoint = 4;
  game->ConsumeDP(10);
  EXPECT_EQ(game->dailyPoint, 0);
  game->AddDP(GameData::DailyPointMax + 5);
  EXPECT_EQ(game->dailyPoint, GameData::DailyPointMax);

  // The earned-money counter stops at its limit instead of wrapping.
  game->recordData->earnMoney = std::numeric_limits<int32_t>::max() - 1;
  game->AddMoney(100, false);
  EXPECT_EQ(game->recordData->earnMoney, std::numeric_limits<int32_t>::max());

  // A negative amount spends: never below 0, and not counted as earned.
  game->__money = 50;
  game->recordData->earnMoney = 7;
  game->AddMoney(-80, false);
  EXPECT_EQ(game->GetMoney(), 0);
  EXPECT_EQ(game->recordData->earnMoney, 7);
  game->__money = 50;
  // The lowest int32 value has no positive counterpart in 32 bits, so spending it must not rely on
  // flipping its sign there. The balance still has to stop at 0.
  game->AddMoney(std::numeric_limits<int32_t>::min(), false);
  EXPECT_EQ(game->GetMoney(), 0);
}

TEST_F(GameDataTest, TheSameStoredSeedGivesTheSameNextSeedAndDraws) {
  // ApplyTurnRandomSeed does two things: it seeds the shared generator and replaces the stored
  // seed with the next one. The test therefore has to put the old seed back before the second
  // call, and both the next seed and the first draw must repeat.
  game->turnRandomSeed = -123456789;
  game->ApplyTurnRandomSeed();
  const int32_t next = game->turnRandomSeed;
  const int32_t draw = eng::Random::Range(0, 1000000);
  game->turnRandomSeed = -123456789;
  game->ApplyTurnRandomSeed();
  EXPECT_EQ(game->turnRandomSeed, next);
  EXPECT_EQ(eng::Random::Range(0, 1000000), draw);
}

TEST_F(GameDataTest, HighestRankEntriesAreMadeOnFirstRead) {
  const auto race = static_cast<MasterEnum::DragonRace>(101);
  EXPECT_EQ(game->GetHighestRank(race), AreanaRank::D);
  // Reading a rank is not a pure lookup: the first read for a race inserts an entry with rank D.
  EXPECT_EQ(game->dataByRace.count(race), 1u);
  game->UpdateHighestRank(race, AreanaRank::S);
  // A lower rank arriving after a higher one is ignored, so S stays.
  game->UpdateHighestRank(race, AreanaRank::B);
  EXPECT_EQ(game->GetHighestRank(race), AreanaRank::S);
}

TEST_F(GameDataTest, DailyRulesFollowTheCalendarDate) {
  SetNow(10, 23, 0);
  game->mapShareCount = 3;
  // Only 23.5 hours lie between this reset and the current time, so a rule based on 24 elapsed
  // hours would keep the count of 3.
  game->lastMapShareLimitResetDate(DateTime(2024, 5, 9, 23, 30, 0));
  EXPECT_EQ(game->GetMapShareCount(), 0);  // a new day, although the stored time of day is later
  // The read above must also have moved the reset date to today, otherwise this new count would be
  // cleared by the next read.
  game->mapShareCount = 2;
  EXPECT_EQ(game->GetMapShareCount(), 2);

  // The gift is stamped 59 minutes ahead of the clock but on the same date, so it blocks another
  // one. Midnight lifts the block only a minute after the stamp.
  game->divoDPGaveDate(DateTime(2024, 5, 10, 23, 59, 0));
  EXPECT_FALSE(game->isDivoAbleToGiveDP());
  SetNow(11, 0, 0);
  EXPECT_TRUE(game->isDivoAbleToGiveDP());

  game->advAutoTapExpireDate(DateTime(2024, 5, 11, 0, 0, 0));
  EXPECT_TRUE(game->enabledADVAutoTap());  // the expiry instant still counts
  SetNow(11, 0, 1);
  EXPECT_FALSE(game->enabledADVAutoTap());
}

TEST_F(GameDataTest, TheClockHoldsWhileTheDeviceClockIsBehind) {
  SetNow(10, 12, 0);
  const DateTime first = GameClock::Now();
  // The device goes back to 11:00 while the game clock stays at 12:00. Two hours forward makes it
  // 13:00, one hour past the held time, and the game clock follows again.
  wallClock->Advance(TimeSpan::FromHours(-1));
  EXPECT_EQ(GameClock::Now(), first);
  EXPECT_EQ(GameClock::Now().Kind(), DateTimeKind::Unspecified);
  wallClock->Advance(TimeSpan::FromHours(2));
  EXPECT_EQ(GameClock::Now(), first + TimeSpan::FromHours(1));
}

TEST_F(GameDataTest, FlagsAndTheirRange) {
  SystemFlagData::SetEventFlag(1, true);
  // Event flags have their own offset: number 1 is bit 0 of byte 8. Plain flag numbers map
  // straight to bits, lowest bit first, so 1119 = 139 * 8 + 7 is the top bit of byte 139.
  EXPECT_EQ(game->systemFlagData->_buffer[8], 0x01);
  game->systemFlagData->SetFlag(1119, true);
  EXPECT_EQ(game->systemFlagData->_buffer[139], 0x80);
  // 1127 is the last bit of the 141-byte buffer; 1128 / 8 = 141 is one byte past it. Beyond the
  // end a read gives false, and both directions write a log line.
  EXPECT_FALSE(SystemFlagData::Get(1127));
  eng::LogCapture log;
  EXPECT_FALSE(SystemFlagData::Get(1128));
  SystemFlagData::Set(1128, true);
  EXPECT_TRUE(log.Contains("GetFlag: array index over. index:141, buffLen:141, flag:1128"));
  EXPECT_TRUE(log.Contains("SetFlag: array index over. index:141"));

  SystemFlagData shorter;
  // A buffer shorter than the current size is extended on load: the stored bytes keep their places
  // and the added ones start as unset flags.
  shorter._buffer.assign(120, 0xFF);
  shorter.OnLoad();
  ASSERT_EQ(shorter._buffer.size(), 141u);
  EXPECT_EQ(shorter._buffer[119], 0xFF);
  EXPECT_EQ(shorter._buffer[120], 0x00);
}

TEST_F(GameDataTest, BackupCodeSplitsIntoExactlyTwoParts) {
  std::string user, password;
  DataBackupInfo info;
  info.Set("AB12CD34-secret");
  EXPECT_TRUE(info.isBackedUp());
  info.Get(user, password);
  EXPECT_EQ(user, "AB12CD34");
  EXPECT_EQ(password, "secret");
  info.Set("a-b-c");
  info.Get(user, password);
  // Both strings still held the parts of the previous code, so this also shows that a code with
  // three parts clears the outputs rather than leaving them as they were.
  EXPECT_EQ(user, "");
  EXPECT_EQ(password, "");
  info.Clear();
  EXPECT_FALSE(info.isBackedUp());
  EXPECT_EQ(info._backupDateTick, 0);
}

TEST_F(GameDataTest, TreasureBoxDiscountOncePerDay) {
  auto& box = *game->timeTreasureBoxData;
  EXPECT_EQ(box.CalcBoxAppearWaitSeconds(), 0);
  SetNow(10, 9, 0);
  box.OpenBox();
  EXPECT_TRUE(box.mapDiscountable);
  EXPECT_EQ(box.CalcBoxAppearWaitSeconds(), 60);
  box.ConsumeMapDiscount();
  EXPECT_TRUE(box.hadDiscountedMapConstToday());
  // Opening again on the day the discount was used does not bring it back, however often; the
  // first opening on the next date does.
  SetNow(10, 18, 0);
  box.OpenBox();
  box.OpenBox();
  EXPECT_FALSE(box.mapDiscountable);
  SetNow(11, 8, 0);
  box.OpenBox();
  EXPECT_TRUE(box.mapDiscountable);
  EXPECT_EQ(TimeTreasureBoxData::GetDiscountedCost(301), 150);
}
