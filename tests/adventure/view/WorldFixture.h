#pragma once
// The world map scene on the sample game, entered through the scene system after the tutorial.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ADVFixture.h"
#include "adventure/view/WorldCtrl.h"
#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "savedata/ADVOpenData.h"
#include "savedata/GameDataManager.h"
#include "savedata/SystemFlagData.h"

class WorldFixture : public ADVFixture {
 protected:
  World::WorldCtrl* EnterWorld() {
    if (game->storyProgress == StoryProgress::Initial) game->storyProgress = StoryProgress::DoneTutorial;
    // The planner's tutorial page is not under test here.
    SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_020), true);
    SceneSystem::instance()->ChangeScene(SceneName::World);
    EXPECT_TRUE(StepUntil([] {
      return SceneSystem::GetCurrent<World::WorldCtrl>() && !SceneSystem::instance()->nowChangingScene() &&
             *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
    }));
    Step(3);
    return SceneSystem::GetCurrent<World::WorldCtrl>();
  }
  static std::string WorldLayer() {
    auto* ctrl = SceneSystem::GetCurrent<World::WorldCtrl>();
    UILayer* layer = ctrl ? ctrl->uiCtrl()->currentLayer() : nullptr;
    return layer ? layer->layerName() : "";
  }
  void SetLocation(MasterEnum::ADVLocation id, ADVOpenData::Status status) {
    game->advOpenData->statusOfLocations[id] = status;
  }
  // The record in the save file now, as a restart would read it.
  static std::shared_ptr<GameData> Saved() {
    std::ifstream in(GameDataManager::savePath(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return GameDataManager::Load<GameData>(bytes);
  }
  bool Shown(const std::string& path) {
    eng::GameObject* go = Find(path);
    return go != nullptr && go->activeInHierarchy();
  }

  static constexpr const char* kMain = "World/UIRoot/Default/";
  static constexpr const char* kDialog = "World/UIRoot/DetailDialog/win/";
};
