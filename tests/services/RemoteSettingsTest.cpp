#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ProcessStatic.h"
#include "services/OpeningLink.h"
#include "services/RemoteSettings.h"
#include "services/Settings.h"

namespace {
class RemoteSettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { eng::ResetProcessStatics(); }
};

TEST_F(RemoteSettingsTest, RefreshDeliversValuesFromTheSettingsFile) {
  auto file = std::filesystem::temp_directory_path() / ("sg-remote-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({"RemoteSettings": {"require_ver": "1.5.0", "n": 1}})";
  Settings::instance().Load(file);
  std::filesystem::remove(file);

  int updates = 0;
  RemoteSettings::instance().Updated.Add([&] { ++updates; });
  EXPECT_FALSE(RemoteSettings::instance().GetString("require_ver"));
  RemoteSettings::instance().Refresh();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(RemoteSettings::instance().GetString("require_ver"), "1.5.0");
  EXPECT_FALSE(RemoteSettings::instance().GetString("n"));
}

TEST_F(RemoteSettingsTest, NoRemoteValuesRaiseNoUpdate) {
  int updates = 0;
  RemoteSettings::instance().Updated.Add([&] { ++updates; });
  RemoteSettings::instance().Refresh();
  EXPECT_EQ(updates, 0);
}

TEST_F(RemoteSettingsTest, LinkOpeningTheRunningApplicationIsFetchedAndAnnounced) {
  auto& link = OpeningLink::instance();
  EXPECT_FALSE(link.FetchURL());
  std::string seen;
  link.onOpenUrl.Add([&](const std::string& u) { seen = u; });
  link.OpenWhileRunning("scalegrove://abc");
  EXPECT_EQ(seen, "scalegrove://abc");
  EXPECT_EQ(link.FetchURL(), "scalegrove://abc");

  // A link past the intake limit changes nothing, at launch or while running.
  const std::string tooLong(OpeningLink::MaxUrlLength + 1, 'a');
  link.OpenWhileRunning(tooLong);
  EXPECT_EQ(seen, "scalegrove://abc");
  EXPECT_EQ(link.FetchURL(), "scalegrove://abc");
  link.SetLaunchUrl(tooLong);
  EXPECT_FALSE(link.FetchURL());
  link.SetLaunchUrl(std::string(OpeningLink::MaxUrlLength, 'a'));
  EXPECT_TRUE(link.FetchURL());
}
}  // namespace
