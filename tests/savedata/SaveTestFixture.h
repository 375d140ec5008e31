#pragma once
// A fresh engine, a data folder of its own, a settings file with a save-data key, a fixed time zone
// and a fake wall clock; everything is put back after the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/sys/FakeWallClock.h"
#include "engine/sys/TimeZone.h"
#include "engine/test/EngineTest.h"
#include "savedata/GameDataManager.h"
#include "services/Settings.h"

class SaveTestFixture : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Per process too: other checkouts may run the same tests at the same time.
    root = std::filesystem::path(::testing::TempDir()) / ("scalegrove-save-" + std::to_string(::getpid()));
    dataDir = root / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    eng::Application::SetPersistentDataPath(dataDir.string());
    Settings::instance().Load(dataDir / "settings.json");
    Settings::instance().Set("SaveDataCryptoKey", "test-save-key-0123456789abcdefgh");
    eng::sys::TimeZone::slot().Install(eng::sys::TimeZone::Fixed(eng::sys::TimeSpan::FromHours(9)));
    wallClock = std::make_shared<eng::sys::FakeWallClock>(
        eng::sys::DateTime(2024, 5, 10, 12, 0, 0, eng::sys::DateTimeKind::Local));
    eng::sys::WallClock::slot().Install(wallClock);
  }

  void TearDown() override {
    EngineTest::TearDown();
    std::filesystem::remove_all(root);
  }

  // A save store of its own, as after a restart: the store made before goes at once with its records.
  GameDataManager& NewStore() {
    if (GameDataManager* old = GameDataManager::instance()) eng::DestroyImmediate(old->gameObject());
    return *eng::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
  }

  std::string File(const std::string& name) const { return (dataDir / name).string(); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dataDir / name); }

  std::filesystem::path root;
  std::filesystem::path dataDir;
  std::shared_ptr<eng::sys::FakeWallClock> wallClock;
};
