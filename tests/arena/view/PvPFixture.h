#pragma once
// The arena's PvP screens on the sample game, with three remembered team dragons and a match server
// of the test's own on a free loopback port, named by the settings as the production host.
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AreanaFixture.h"
#include "MatchServer.h"
#include "arena/view/UIAreana_VsModeSelect.h"
#include "engine/codec/Http.h"
#include "masterdata/DragonRace.h"
#include "pvp/PvPSystem.h"
#include "savedata/PvPData.h"
#include "services/Settings.h"

class PvPFixture : public AreanaFixture {
 protected:
  void SetUp() override {
    AreanaFixture::SetUp();
    SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_023), true);
    for (int race : {102, 201, 301}) {
      auto dragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(race), true);
      dragon->name = "Member" + std::to_string(race);
      game->pvpMemberData->Register(dragon, nullptr);
    }
    matchserver::Options options;
    options.masterDataDir = std::string(SCALEGROVE_SOURCE_DIR) + "/assets/Data/MasterData";
    server = std::make_unique<matchserver::MatchServer>(options);
    std::string error;
    const int port = server->Start("127.0.0.1", 0, error);
    ASSERT_GT(port, 0) << error;
    Settings::instance().Set("PvPServerHosts", R"([{"name": "test", "baseUrl": "http://127.0.0.1:)" +
                                                   std::to_string(port) + R"(", "production": true}])");
  }
  void TearDown() override {
    server->ReleaseDelayed();
    server->Stop();
    AreanaFixture::TearDown();
  }

  // Steps frames until the condition holds, waiting on the network between frames.
  bool StepNet(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Step();
      eng::codec::HttpTransfer::WaitForActivity(2);
    }
    return done();
  }
  // Waits until the layer of that name is open and takes input.
  void WaitFor(const std::string& layer) {
    ASSERT_TRUE(StepUntil([&] {
      return AreanaLayer() == layer && *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
    })) << layer;
    Step(40);  // the windows' open animations end
  }
  void Go(const std::string& path, const std::string& layer) {
    ASSERT_TRUE(eng::test::TapOn(path)) << path;
    WaitFor(layer);
  }
  // From the arena's top screen through the mode screen to the team screen, for a rank or a quick match.
  void OpenTeamScreen(bool rankMatch) {
    Areana::AreanaCtrl::startParam()._backFromPvP = true;
    ASSERT_NE(EnterAreana(), nullptr);
    WaitFor("VsModeSelect");
    ASSERT_TRUE(eng::test::TapOn(std::string(kMode) + (rankMatch ? "RankMatchButton" : "QuickMatchButton")));
    Step(2);
    Go("Areana/UIRoot/VsModeSelect/Mover/NextButton", "VsDragonSelect");
  }
  // The record in the save file now, as a restart would read it.
  static std::shared_ptr<GameData> Saved() {
    std::ifstream in(GameDataManager::savePath(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return GameDataManager::Load<GameData>(bytes);
  }
  PvPData& pvp() { return *game->pvpData; }
  PvP::PvPSystem::StateObject& state() { return *PvP::PvPSystem::instance()->state(); }

  static constexpr const char* kMode = "Areana/UIRoot/VsModeSelect/Mover/Buttons/";
  static constexpr const char* kTeam = "Areana/UIRoot/VsDragonSelect/Mover/WinDragon/";
  static constexpr const char* kQuick = "Areana/UIRoot/VsQuickMatch/";
  static constexpr const char* kMatching = "Areana/UIRoot/VsMatching/";

  std::unique_ptr<matchserver::MatchServer> server;
};
