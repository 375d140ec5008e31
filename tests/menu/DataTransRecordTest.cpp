// The transfer's rules on this phone: the user id taken from the unique id, the 30 days an issued
// transfer stays on record, and the copied text.
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/sys/TimeSpan.h"
#include "engine/test/EngineTest.h"
#include "foundation/LocalizeTextHelper.h"
#include "menu/DataTransRecord.h"
#include "savedata/DataBackupInfo.h"

namespace {

using eng::sys::DateTime;
using eng::sys::TimeSpan;
using MISC::DataTransRecord;

class DataTransRecordTest : public eng::test::EngineTest {
 protected:
  // The overlaid message is nothing but its four placeholders between bars, so the test sees which
  // value goes to which place: user id, password, date and days left.
  void SetUp() override {
    EngineTest::SetUp();
    eng::AssetStore::instance().Overlay(
        "Text/LocalizeText_EN",
        R"({"$type": "LocalizeText", "_texts": {"MISC_DataBackup_AlreadyBackedUp": "{0}|{1}|{2}|{3}"}})");
    LocalizeTextHelper::Load(Language::EN);
  }
};

TEST_F(DataTransRecordTest, TheUserIDIsTheFirstEightCharactersOfTheUniqueIDInCapitals) {
  struct Case {
    const char* uuid;
    const char* userID;
  };
  // Hyphens are dropped before the eight characters are counted. In the second case the first
  // eight characters as written include two hyphens, yet the id is ABCDEF12.
  for (const Case& c : {Case{"1a2b3c4d-5e6f-4a0b-8c9d-0123456789ab", "1A2B3C4D"},
                        Case{"ab-cd-ef12-3456-7890", "ABCDEF12"}, Case{"0f9e8d7c6b5a", "0F9E8D7C"}}) {
    EXPECT_EQ(DataTransRecord::CreateUserID(c.uuid), c.userID) << c.uuid;
  }
}

TEST_F(DataTransRecordTest, AnIssuedTransferCountsDownThirtyDaysAndIsClearedAfter) {
  const DateTime issuedAt(2024, 5, 10, 12, 0, 0);
  struct Case {
    TimeSpan since;
    int daysLeft;  // 0: no longer on record
  };
  // Days left are rounded up: after one hour 29 days and 23 hours remain and count as 30, and with
  // one hour to go it is still 1. At exactly 30 days the record is gone.
  const Case cases[] = {{TimeSpan::FromHours(1), 30},
                        {TimeSpan::FromDays(29) + TimeSpan::FromHours(23), 1},
                        {TimeSpan::FromDays(30), 0},
                        {TimeSpan::FromDays(45), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.since.ToString());
    DataBackupInfo info;
    // The stored code is the user id and the password joined by a hyphen, and CheckIssued splits
    // them again.
    info.backupCode = "1A2B3C4D-pass1234";
    info.backupDate(issuedAt);
    // The current time is passed in, so the test needs no clock. An expired record is also cleared
    // in the info object itself, which is why isBackedUp is checked next.
    const auto issued = DataTransRecord::CheckIssued(info, issuedAt + c.since);
    if (c.daysLeft == 0) {
      EXPECT_FALSE(issued);
      EXPECT_FALSE(info.isBackedUp());
      continue;
    }
    ASSERT_TRUE(issued);
    EXPECT_EQ(issued->daysLeft, c.daysLeft);
    EXPECT_EQ(issued->userID, "1A2B3C4D");
    EXPECT_EQ(issued->password, "pass1234");
    EXPECT_TRUE(info.isBackedUp());
    // The date in the message is the time of issue, not of the check.
    EXPECT_EQ(DataTransRecord::IssuedMessage(*issued),
              "1A2B3C4D|pass1234|2024/05/10 12:00:00|" + std::to_string(c.daysLeft));
  }
  // An info that never held a transfer gives no result either.
  DataBackupInfo none;
  EXPECT_FALSE(DataTransRecord::CheckIssued(none, issuedAt));
}

TEST_F(DataTransRecordTest, TheCopiedTextHoldsBothCredentialsOnTwoLines) {
  EXPECT_EQ(DataTransRecord::ClipboardText("1A2B3C4D", "pass1234"), "UserID:1A2B3C4D\nPassword:pass1234");
}

}  // namespace
