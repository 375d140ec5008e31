/*
 * Checks the sharing of maps as links in both directions: a map record is serialized, scrambled,
 * compressed and written as text behind a page address, and the way back must give an equal map or
 * none. Fixed payloads pin the format itself, which a round trip alone could not do. The address
 * and the scramble constant come from the global Settings, so each test starts from cleared ones.
 * Failures are judged by the null result together with the captured log, since some refusals are
 * silent and others must leave a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/URLSchemeUtil.h"
#include "engine/core/Log.h"
#include "savedata/MapData.h"
#include "services/Settings.h"

namespace {

using Category = MasterEnum::MapCategory;

// Links written by hand from the format (record, scramble with 0x5CA1E6B0, zlib 9, URL-safe Base64):
// UID "Ab3xY9", Cave, Silver, ids 101 and -2.
const std::string kPayload = "eNrbFrHm2jbJc09PME69vinq5LUNEUGa_ssBl1oMbA==";
const std::string kWeb = "https://scalegrove.example/map/?p=";

// Settings is one instance for the whole process. Clearing it before a test removes what others
// left, and clearing it afterwards keeps the overridden address and constant of one test out of
// the next.
class URLSchemeUtilTest : public ::testing::Test {
 protected:
  void SetUp() override { Settings::instance().Clear(); }
  void TearDown() override { Settings::instance().Clear(); }

  // The share mark, the use count of 3 and the cleared new mark are the opposite of what a
  // received map has. A decoder that took them from the sender would therefore be noticed.
  static std::shared_ptr<MapData> Sample() {
    auto map = MapData::CreateByADV(Category::Cave, MapLevel::Silver, {101, -2});
    // The fixed UID replaces the one the map was created with, because the expected payload holds
    // exactly this one.
    map->UID = "Ab3xY9";
    map->shared = true;
    map->usableCount = 3;
    map->newMark = false;
    return map;
  }
};

TEST_F(URLSchemeUtilTest, EncodesTheKnownLinkAndDecodesItAsAFreshReceivedMap) {
  // This compares the compressed text character by character, so it depends on the compression
  // level and on the zlib implementation too. Another level may give a different payload that
  // still decodes.
  EXPECT_EQ(URLSchemeUtil::Encode(*Sample()), kWeb + kPayload);

  // The web page form and the app's own scheme carry the same payload and must decode alike.
  for (const std::string& link : {kWeb + kPayload, "scalegrove://" + kPayload}) {
    SCOPED_TRACE(link);
    const std::shared_ptr<MapData> map = URLSchemeUtil::Decode(link);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->UID, "Ab3xY9");
    EXPECT_EQ(map->category, Category::Cave);
    EXPECT_EQ(map->level, MapLevel::Silver);
    EXPECT_EQ(map->masterIDs, (std::vector<int16_t>{101, -2}));
    // These four values are set by the receiving side: the map counts as shared by someone, is
    // itself not shared yet, can be used once and is marked as new.
    EXPECT_EQ(map->earnReason, MapEarnReason::Share);
    EXPECT_FALSE(map->shared);
    EXPECT_EQ(map->usableCount, 1);
    EXPECT_TRUE(map->newMark);
  }
}

TEST_F(URLSchemeUtilTest, RoundTripsAMapWithoutIdsUnderAnotherDeployment) {
  Settings::instance().Set("MapLinkPageAddress", "https://maps.example");
  // Settings are text, and this value is 2^32 - 1, the largest unsigned 32-bit number. Reading it
  // as a signed 32-bit integer would overflow.
  Settings::instance().Set("MapLinkScrambleConstant", "4294967295");
  // An empty id list is a valid record and must come back as an empty list, not as a failure.
  auto map = MapData::CreateByADV(Category::Ability, MapLevel::Gold, {});
  const std::optional<std::string> link = URLSchemeUtil::Encode(*map);
  ASSERT_TRUE(link);
  ASSERT_TRUE(link->starts_with("https://maps.example/?p="));
  const std::string payload = link->substr(std::string("https://maps.example/?p=").size());
  // In the URL-safe alphabet '-' and '_' stand in for '+' and '/', which have meanings of their
  // own in a URL. The '=' padding is kept.
  EXPECT_EQ(payload.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_="),
            std::string::npos);
  const std::shared_ptr<MapData> back = URLSchemeUtil::Decode(*link);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->UID, map->UID);
  EXPECT_EQ(back->level, MapLevel::Gold);
  EXPECT_TRUE(back->masterIDs.empty());
  // The sample deployment's links do not open here.
  EXPECT_EQ(URLSchemeUtil::Decode(kWeb + kPayload), nullptr);
}

TEST_F(URLSchemeUtilTest, ScrambleIsItsOwnInverseAndWalksTheConstantsShifts) {
  const std::vector<uint8_t> zeros(8, 0);
  // Zero bytes bring out the mask itself: byte i is the low byte of the constant shifted right by
  // i % 4. For 0x5CA1E6B0 the shifts 0 to 3 give B0, 58, AC and D6, and the fifth byte starts
  // again at B0.
  EXPECT_EQ(URLSchemeUtil::Encrypt(zeros), (std::vector<uint8_t>{0xB0, 0x58, 0xAC, 0xD6, 0xB0, 0x58, 0xAC, 0xD6}));
  // Five bytes are no multiple of the mask's four, so the wrap within a partial group is covered
  // as well.
  const std::vector<uint8_t> bytes = {1, 2, 3, 250, 7};
  EXPECT_EQ(URLSchemeUtil::Decrypt(URLSchemeUtil::Encrypt(bytes)), bytes);
}

TEST_F(URLSchemeUtilTest, VersionsUpToTheCurrentOneReadAndLaterOnesAreRefused) {
  eng::LogCapture log;
  EXPECT_NE(URLSchemeUtil::Decode(kWeb + "eNrbELHm2jbJc09PME69vinq5LUNEUGa_ssBltYMZg=="), nullptr);  // version 0
  EXPECT_EQ(URLSchemeUtil::Decode(kWeb + "eNrbHrHm2jbJc09PME69vinq5LUNEUGa_ssBl3AMbQ=="), nullptr);  // version 7
  // The text is compared literally, so its wording must stay as it is in the log call. It also
  // shows that the current version is 6.
  EXPECT_TRUE(log.Contains("MapData serialize versioon missmatch. appVer:6 vs mapVer:7"));
  // A version that is too new has its own message and does not count as a broken link.
  EXPECT_FALSE(log.Contains("URLSchemeUtil.Decode failed"));
}

TEST_F(URLSchemeUtilTest, MalformedLinksGiveNoneAndSayWhyOnlyWhenTheyCarryAPayload) {
  // The flag separates two kinds of refusal. Text that does not start with a known prefix is not a
  // map link and is passed over silently; once the prefix matches, a failure is logged, even with
  // an empty payload.
  struct Case {
    const char* what;
    std::string link;
    bool warns;
  };
  // The prefix must match exactly, in case and at the very start. Everything after it is taken as
  // the payload, so a hashtag or a further parameter spoils the link instead of being cut off.
  const std::vector<Case> cases = {
      {"upper-case scheme", "Scalegrove://" + kPayload, false},
      {"http page", "http://scalegrove.example/map/?p=" + kPayload, false},
      {"text before the prefix", "see " + kWeb + kPayload, false},
      {"no payload", kWeb, true},
      {"a hashtag after it", kWeb + kPayload + "#maps", true},
      {"a further parameter", kWeb + kPayload + "&x=1", true},
      {"not Base64", kWeb + "!!!!", true},
      {"truncated zlib", kWeb + "eNrbFrHm2jbJc09PME69vinq5LUNEUGa_ssB", true},
      {"record cut inside the last id", kWeb + "eNrbFrHm2jbJc09PME69vinq5LUNEUGaAH8pC3Y=", true},
      // 100,000 zero bytes: inflating it must stop at the payload cap.
      {"a stream that inflates past the cap",
       kWeb + "eNrtwTEBAAAAwqD1T20ND6AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
              "AAAAAA"
              "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAACAVwOGrwAB",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A capture per case keeps the messages of earlier links out of the check.
    eng::LogCapture log;
    EXPECT_EQ(URLSchemeUtil::Decode(c.link), nullptr);
    // Comparing with the flag tests both directions: the message with the full link must be there
    // for a warning case and missing for a silent one.
    EXPECT_EQ(log.Contains("URLSchemeUtil.Decode failed got below exception. url:" + c.link), c.warns);
  }
}

TEST_F(URLSchemeUtilTest, RecordsNoWriterMakesAreRefused) {
  // A UID outside the id alphabet, and an id wider than 16 bits.
  auto badUid = Sample();
  // The UID keeps its six characters, so only the '/' can be the reason for the refusal.
  // Serializing does not check the UID; reading does.
  badUid->UID = "Ab3x/9";
  EXPECT_EQ(URLSchemeUtil::DesirializeMapData(URLSchemeUtil::SerializeMapData(*badUid)), nullptr);
  std::vector<uint8_t> wide = URLSchemeUtil::SerializeMapData(*Sample());
  // Ids are stored as 32-bit little-endian values, so -2 is FE FF FF FF and the last byte is its
  // highest. With 7F there the value no longer fits 16 bits, and cutting it down would silently
  // give -2 again.
  wide[wide.size() - 1] = 0x7F;  // the last id becomes 0x7FFFFFFE
  EXPECT_EQ(URLSchemeUtil::DesirializeMapData(wide), nullptr);
  // Bytes after the last id are ignored.
  std::vector<uint8_t> longer = URLSchemeUtil::SerializeMapData(*Sample());
  longer.push_back(9);
  EXPECT_NE(URLSchemeUtil::DesirializeMapData(longer), nullptr);
}

}  // namespace
