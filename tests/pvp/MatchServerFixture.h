#pragma once
// A sample game with the PvP state, the ticker and a match server of its own on a free loopback port,
// which the settings name as the production host.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MatchServer.h"
#include "engine/codec/Http.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AppTicker.h"
#include "pvp/APIBase.h"
#include "pvp/PvPSystem.h"
#include "savedata/SampleGameFixture.h"
#include "services/Settings.h"

class MatchServerFixture : public SampleGameFixture {
 protected:
  void SetUp() override {
    SampleGameFixture::SetUp();
    eng::Log::SetConsole(false);
    auto* system = eng::GameObject::Create("_System");
    system->AddComponent<AppTicker>();
    pvp = system->AddComponent<PvP::PvPSystem>();
    game->pvpMemberData->teamDragonRaceList = {101, 201, 301};
    pvp->PrepareState();
    server = std::make_unique<matchserver::MatchServer>(ServerOptions());
    std::string error;
    port = server->Start("127.0.0.1", 0, error);
    ASSERT_GT(port, 0) << error;
    UseHost("http://127.0.0.1:" + std::to_string(port), true);
  }

  virtual matchserver::Options ServerOptions() const {
    matchserver::Options options;
    options.masterDataDir = std::string(SCALEGROVE_SOURCE_DIR) + "/assets/Data/MasterData";
    return options;
  }

  void TearDown() override {
    server->ReleaseDelayed();
    server->Stop();
    SampleGameFixture::TearDown();
  }

  // The host is chosen at the first request of a test: a test that names another one does so first.
  static void UseHost(const std::string& baseUrl, bool production) {
    Settings::instance().Set("PvPServerHosts", R"([{"name": "test", "baseUrl": ")" + baseUrl + R"(", "production": )" +
                                                   (production ? "true" : "false") + "}]");
  }

  // Starts the request and steps frames until it has finished, waiting on the network between frames
  // (the frames themselves never wait).
  void Run(PvP::APIBase& api) {
    api.Start();
    for (int i = 0; i < 3000 && api.isRunning(); ++i) {
      Step();
      if (api.isRunning()) eng::codec::HttpTransfer::WaitForActivity(10);
    }
    ASSERT_FALSE(api.isRunning()) << "the request did not finish";
  }

  PvP::PvPSystem::StateObject& state() { return *pvp->state(); }

  PvP::PvPSystem* pvp = nullptr;
  std::unique_ptr<matchserver::MatchServer> server;
  int port = 0;
};
