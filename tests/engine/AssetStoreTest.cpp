/*
 * Checks how the asset store reads JSON, using overlays that put text under a resource path, and
 * which paths are accepted. Bad content must give no value and exactly one logged error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

namespace {

class AssetStoreTest : public ::testing::Test {
 protected:
  // The store is shared by the whole process, so overlays and load counts would otherwise carry
  // over into the next test.
  void TearDown() override { eng::ResetProcessStatics(); }
};

TEST_F(AssetStoreTest, OverlayIsReadAndCounted) {
  auto& store = eng::AssetStore::instance();
  store.Overlay("Data/Thing", R"({"$type": "Thing", // a comment
    "a": 1})");
  auto json = store.ReadJson("Data/Thing");
  ASSERT_TRUE(json.has_value());
  EXPECT_EQ((*json)["a"], 1);
  EXPECT_FALSE(store.ReadJson("Data/Missing").has_value());
  EXPECT_EQ(store.fileLoads("Data/Thing"), 1);
  // A read that finds nothing is counted too.
  EXPECT_EQ(store.fileLoads("Data/Missing"), 1);
}

TEST_F(AssetStoreTest, MalformedJsonNamesFileAndLine) {
  eng::Log::SetConsole(false);
  eng::LogCapture capture;
  eng::AssetStore::instance().Overlay("Data/Bad", "{\n\"a\": 1,\n\"b\": }\n");
  EXPECT_FALSE(eng::AssetStore::instance().ReadJson("Data/Bad").has_value());
  ASSERT_EQ(capture.Count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains("overlay:Data/Bad is not valid JSON at line 3"));
}

TEST_F(AssetStoreTest, NumbersBeyondTheDoubleRangeRefuseTheAsset) {
  eng::Log::SetConsole(false);
  eng::LogCapture capture;
  // A double ends near 1.8e308, so -1e400 does not fit.
  eng::AssetStore::instance().Overlay("Data/Huge", R"({"a": [1, -1e400]})");
  EXPECT_FALSE(eng::AssetStore::instance().ReadJson("Data/Huge").has_value());
  ASSERT_EQ(capture.Count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains("the JSON asset overlay:Data/Huge holds a number out of range"));
}

TEST_F(AssetStoreTest, UnsafePathsNeverReachTheDisk) {
  // Empty, absolute, parent-relative, backslashed and dot-led paths are refused.
  for (const char* p : {"", "/etc/passwd", "../secret", "Data/../../x", "a\\b", "./x"}) {
    EXPECT_FALSE(eng::IsSafeResourcePath(p)) << p;
  }
  EXPECT_TRUE(eng::IsSafeResourcePath("Data/MasterData/Item"));
}

}  // namespace
