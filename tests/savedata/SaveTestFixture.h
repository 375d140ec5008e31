#pragma once
// A data folder of its own, a settings file with a save-data key, a fixed time zone and a fake wall
// clock; everything is put back after the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/FakeWallClock.h"
#include "engine/sys/TimeZone.h"
#include "services/Settings.h"

class SaveTestFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = std::filesystem::path(::testing::TempDir()) / "scalegrove-save" /
              (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    eng::Application::SetPersistentDataPath(dataDir.string());
    Settings::instance().Load(dataDir / "settings.json");
    Settings::instance().Set("SaveDataCryptoKey", "test-save-key-0123456789abcdefgh");
    eng::sys::TimeZone::SetLocal(eng::sys::TimeZone::Fixed(eng::sys::TimeSpan::FromHours(9)));
    clock = std::make_shared<eng::sys::FakeWallClock>(
        eng::sys::DateTime(2024, 5, 10, 12, 0, 0, eng::sys::DateTimeKind::Local));
    eng::sys::WallClock::Install(clock);
  }

  void TearDown() override {
    eng::ResetProcessStatics();
    std::filesystem::remove_all(dataDir);
  }

  std::string File(const std::string& name) const { return (dataDir / name).string(); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dataDir / name); }

  std::filesystem::path dataDir;
  std::shared_ptr<eng::sys::FakeWallClock> clock;
};
