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
  void TearDown() override { eng::ResetProcessStatics(); }
};

}  // namespace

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
  const nlohmann::ordered_json json = {{"n", nullptr}, {"s", 5}, {"d", {{"x", 1}}}};
  const Network::DataDict dict(json);
  EXPECT_EQ(dict.GetInt("missing"), 0);
  EXPECT_EQ(dict.GetInt("n"), 0);
  EXPECT_EQ(dict.GetString("s"), std::nullopt);
  EXPECT_EQ(dict.GetDict("s"), std::nullopt);
  ASSERT_TRUE(dict.GetDict("d"));
  EXPECT_EQ(dict.GetDict("d")->GetInt("x"), 1);
  EXPECT_TRUE(log.Contains("Failed GetInt: missing is not found"));
  EXPECT_TRUE(log.Contains("Failed GetInt: n is null"));
  EXPECT_TRUE(log.Contains("Failed GetString: s is not string: number"));
  EXPECT_TRUE(log.Contains("Failed GetDict: s is not dictionary: number"));

  const nlohmann::ordered_json notAnObject = nlohmann::ordered_json::array({1});
  EXPECT_EQ(Network::DataDict(notAnObject).GetInt("n"), 0);
}
