/*
 * Builds the state a garden test starts from and offers helpers to move through the scene. SetUp
 * runs in a fixed order: master data and system objects come first, then the loaded game record
 * and its dragon, and the CommonUI scene last. Tests adjust the record through game and dragon(),
 * then enter the garden and act on it by taps or layer changes. The waiting helpers step the
 * engine until a condition holds, so no test depends on an exact number of frames for a screen to
 * open.
 */
#pragma once
// The system object and the common UI on the sample game's master data, with a new game record as the
// current one and a contracted dragon.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AudioManager.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SceneSystem.h"
#include "app/SystemObject.h"
#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/Layout.h"
#include "foundation/LocalizeTextHelper.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "foundation/Utility.h"
#include "garden/view/GardenCtrl.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/GameData.h"
#include "savedata/GameDataManager.h"
#include "savedata/SaveTestFixture.h"
#include "savedata/SystemFlagData.h"
#include "ui/DialogWindow.h"
#include "ui/ScreenChecks.h"

class GardenFixture : public uitest::ScreenChecks<SaveTestFixture> {
 protected:
  void SetUp() override {
    ScreenChecks::SetUp();
    eng::AssetStore::instance().SetRoot(SCALEGROVE_SOURCE_DIR "/assets");
    *SystemObject::systemSetupDone = true;
    LocalizeTextHelper::Load(Language::EN);
    MasterData::MasterDataExtension::Preprocess();
    SystemObject::EnsureCreated();
    ASSERT_NE(SystemObject::instance(), nullptr);
    ASSERT_NE(GameDataManager::instance(), nullptr);
    // An empty optional is the result that counts as loaded; the record is fetched only after
    // that.
    ASSERT_EQ(GameDataManager::instance()->LoadGameDataStep(), std::nullopt);
    game = GameData::current();
    ASSERT_NE(game, nullptr);
    game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
    AudioManager::instance()->Setup();
    BackKeyObserver::StartObserve();
    Step();
    ASSERT_TRUE(eng::SceneManager::LoadScene("CommonUI", eng::LoadSceneMode::Additive).IsValid());
    Step(2);
  }

  // Looks the dragon up in the record on each call, so a replaced currentDragon is followed.
  DragonData& dragon() { return *game->currentDragon; }

  // Reads the story or tutorial page on screen to its end and taps its next button.
  void NextPage(InfoMessageWindowType type) {
    InfoMessageUICtrl::Window* window = InfoMessageUICtrl::instance()->window(type);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(StepUntil([&] { return window->isShown() && window->IsCompletelyDisplayed(); }, 600));
    const std::string path = type == InfoMessageWindowType::Story ? "InfoMessage/UIRoot/Canvas/Story/NextButton"
                                                                  : "InfoMessage/UIRoot/Canvas/Tutorial/NextButton";
    ASSERT_TRUE(eng::test::TapOn(path));
    Step(2);
  }

  // Enters the garden after the tutorial, its tutorial page already seen, and waits for input.
  Garden::GardenCtrl* EnterGarden() {
    // Overwrites any storyProgress set earlier; a test that needs another stage has to change the
    // scene itself.
    game->storyProgress = StoryProgress::DoneTutorial;
    SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_002), true);
    SceneSystem::instance()->ChangeScene(SceneName::Garden);
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(StepUntil([] {
      return SceneSystem::GetCurrent<Garden::GardenCtrl>() &&
             *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
    }));
    Step(5);
    return SceneSystem::GetCurrent<Garden::GardenCtrl>();
  }
  // Empty while the garden is not the current scene or has no layer, which FeedingTest uses to
  // decide whether to enter.
  std::string CurrentLayer() const {
    auto* ctrl = SceneSystem::GetCurrent<Garden::GardenCtrl>();
    UILayer* layer = ctrl ? ctrl->uiCtrl()->currentLayer() : nullptr;
    return layer ? layer->layerName() : "";
  }
  // Changes the garden's layer and waits until it has opened.
  void ChangeLayer(UILayerName name) {
    // Needs the garden as the current scene, so EnterGarden comes first.
    SceneSystem::GetCurrent<Garden::GardenCtrl>()->uiCtrl()->Change(name);
    EXPECT_TRUE(StepUntil([&] { return CurrentLayer() == name.c_str(); }));
    Step(3);
  }
  // Gives an empty string for a missing or hidden window as well as for blank text.
  std::string NavigatorText() const {
    const InfoMessageUICtrl::Window* w = InfoMessageUICtrl::instance()->currentWindow();
    return w != nullptr && w->isShown() && w->text() != nullptr ? w->text()->text() : "";
  }

  std::shared_ptr<GameData> game;
};
