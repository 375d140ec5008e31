#pragma once
// The adventure scene on the sample game: an adventure of course destinations under way, entered
// through the scene system, with the game clock moved frame by frame alongside the frames.
#include <memory>
#include <string>
#include <vector>

#include "adventure/view/ADVCtrl.h"
#include "adventure/view/UIADV_Default.h"
#include "app/SceneSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/TimeSpan.h"
#include "engine/ui/Text.h"
#include "foundation/Utility.h"
#include "garden/view/GardenFixture.h"
#include "savedata/ADVData.h"
#include "savedata/GameClock.h"

class ADVFixture : public GardenFixture {
 protected:
  // Travel-order course destinations of that many minutes; the first starts now.
  void StartAdventure(std::vector<int32_t> minutes, std::vector<std::shared_ptr<ADVData::Balloon>> balloons = {}) {
    std::vector<std::shared_ptr<ADVData::Destination>> dests;
    for (int32_t m : minutes) {
      auto d = std::make_shared<ADVData::Destination>();
      d->advID = static_cast<MasterEnum::ADV>(1);
      d->takeTime = m;
      dests.push_back(d);
    }
    dests.front()->status = ADVData::DestStatus::Going;
    dests.front()->startTime = GameClock::Now();
    dests.front()->_balloons = std::move(balloons);
    game->advData->StartADV(dests);
  }

  ADV::ADVCtrl* EnterADV() {
    game->storyProgress = StoryProgress::DoneTutorial;
    SceneSystem::instance()->ChangeScene(SceneName::ADV);
    EXPECT_TRUE(StepUntil([] {
      return SceneSystem::GetCurrent<ADV::ADVCtrl>() &&
             *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
    }));
    Step(3);
    return SceneSystem::GetCurrent<ADV::ADVCtrl>();
  }
  // Frames of 1/60 s with the game clock moving along.
  void Run(double seconds) {
    for (int frames = static_cast<int>(seconds * 60.0 + 0.5); frames > 0; --frames) {
      wallClock->Advance(eng::sys::TimeSpan::FromSeconds(1.0 / 60.0));
      Step();
    }
  }
  ADV::UIADV_Default* DefaultLayer() {
    auto* ctrl = SceneSystem::GetCurrent<ADV::ADVCtrl>();
    return ctrl ? dynamic_cast<ADV::UIADV_Default*>(ctrl->uiCtrl()->currentLayer()) : nullptr;
  }
  std::string TextAt(const std::string& path) {
    eng::GameObject* go = Find(path);
    auto* text = go ? go->GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // The world map scene holds no controller yet: it is reached when its scene is the active one.
  static bool AtWorldMap() {
    return !SceneSystem::instance()->nowChangingScene() && eng::SceneManager::GetActiveScene().name() == "World";
  }
  ADVData::Destination& Dest(size_t i) { return *game->advData->destinations[i]; }

  static constexpr const char* kWin = "ADV/UIRoot/Default/win/";
};
