// Typed reads of outside JSON: numbers truncated and kept within int32, wrong kinds logged as 0 or none.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/DataDict.h"

namespace {

class DataDictTest : public ::testing::Test {
 protected:
  // Tests below silence the console without undoing it themselves, so process-wide state is reset
  // after each one.
  void TearDown() override { eng::ResetProcessStatics(); }
};

}  // namespace

// Every number is sent as a double, even 7, so each row goes through the conversion from a real.
// Truncation takes -2.9 to -2, where rounding down would give -3. Converting 1e30 to int32_t by a
// plain cast is undefined in C++, so the range has to be checked before the cast.
TEST_F(DataDictTest, NumbersAreTruncatedTowardZeroAndKeptWithinInt32) {
  const struct {
    double sent;
    int32_t read;
  } cases[] = {{7, 7},
               {2.9, 2},
               {-2.9, -2},
               {1e30, std::numeric_limits<int32_t>::max()},
               {-1e30, std::numeric_limits<int32_t>::min()}};
  for (const auto& c : cases) {
    const nlohmann::ordered_json json = {{"n", c.sent}};
    EXPECT_EQ(Network::DataDict(json).GetInt("n"), c.read) << c.sent;
  }
}

TEST_F(DataDictTest, MissingNullAndMistypedValuesAreLoggedAndReadAsNothing) {
  eng::Log::SetConsole(false);
  eng::LogCapture log;
  // One key is null, one holds the wrong kind, and one holds a nested dictionary that must still
  // read normally.
  const nlohmann::ordered_json json = {{"n", nullptr}, {"s", 5}, {"d", {{"x", 1}}}};
  const Network::DataDict dict(json);
  EXPECT_EQ(dict.GetInt("missing"), 0);
  EXPECT_EQ(dict.GetInt("n"), 0);
  EXPECT_EQ(dict.GetString("s"), std::nullopt);
  ASSERT_TRUE(dict.GetDict("d"));
  EXPECT_EQ(dict.GetDict("d")->GetInt("x"), 1);
  EXPECT_TRUE(log.Contains("Failed GetInt: missing is not found"));
  EXPECT_TRUE(log.Contains("Failed GetInt: n is null"));
  EXPECT_TRUE(log.Contains("Failed GetString: s is not string: number"));
  // Scalars are treated differently here: a number in place of a dictionary throws instead of
  // being logged.
  EXPECT_THROW(dict.GetDict("s"), Network::DataError);  // nothing to read the keys from

  // A list at the top has no keys, yet reading one from it gives 0 and doesn't throw.
  const nlohmann::ordered_json notAnObject = nlohmann::ordered_json::array({1});
  EXPECT_EQ(Network::DataDict(notAnObject).GetInt("n"), 0);
}

TEST_F(DataDictTest, EveryReadNamesItsFailureAndGivesTheNeutralValue) {
  eng::Log::SetConsole(false);
  eng::LogCapture log;
  const auto json = nlohmann::ordered_json::parse(
      R"({"s": "x", "b": 1, "l": 1e15, "emptyList": [], "list": [1], "ints": [1.9, -2.9], "badDate": "2024-02-30T00:00:00Z"})");
  const Network::DataDict dict(json);
  // The value is written with an exponent and lies far beyond int32, but the 64-bit read keeps it
  // exact.
  EXPECT_EQ(dict.GetLong("l"), 1'000'000'000'000'000);
  EXPECT_EQ(dict.GetLong("missing"), 0);
  // The number 1 is not taken as true; the read gives false and logs the kind it found.
  EXPECT_FALSE(dict.GetBool("b"));
  EXPECT_EQ(dict.GetIntArray("ints"), (std::vector<int32_t>{1, -2}));
  ASSERT_TRUE(dict.GetDict("emptyList"));  // an empty dictionary sent as an empty list
  EXPECT_TRUE(dict.GetDict("emptyList")->data().empty());
  // A list with items can't stand for an empty dictionary, so it is logged and gives none.
  EXPECT_EQ(dict.GetDict("list"), std::nullopt);
  EXPECT_EQ(dict.GetArray("missing"), nullptr);
  // The text has the right shape, but February has no 30th day, so the result is a default
  // DateTime.
  EXPECT_EQ(dict.GetDate("badDate"), eng::sys::DateTime());
  EXPECT_EQ(dict.GetDate("b"), eng::sys::DateTime());
  for (const char* line :
       {"Failed GetLong: missing is not found", "Failed GetBool: b is not bool: number",
        "Failed GetDict: list is not dict: array", "Failed GetArray: missing is not found",
        "Failed GetDate: badDate couldn't parse: 2024-02-30T00:00:00Z", "Failed GetDate: b is not string: number"}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
  // A string where a list is expected throws, while a missing list above only gave a null pointer
  // and a log line.
  EXPECT_THROW(dict.GetArray("s"), Network::DataError);
  EXPECT_THROW(dict.GetIntArray("s"), Network::DataError);
  const auto mixed = nlohmann::ordered_json::parse(R"({"a": [1, "2"]})");
  // One item of the wrong kind fails the whole read, so no partly filled array is returned.
  EXPECT_THROW(Network::DataDict(mixed).GetIntArray("a"), Network::DataError);
}
