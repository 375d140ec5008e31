/*
 * Gives arena tests a way into the scene and short helpers to tap through it and read what is on
 * screen. EnterAreana has to run first, since the layer helpers ask the scene system for the
 * current arena controller and answer with an empty name or null without one. TapTo steps frames
 * until the expected layer is current, so a test can read the screen right after it.
 */
#pragma once
// The arena scene on the sample game, entered through the scene system after the tutorial.
#include <string>

#include "app/SceneSystem.h"
#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "arena/view/AreanaCtrl.h"
#include "arena/view/UIAreana_Default.h"
#include "engine/ui/Text.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "foundation/Utility.h"
#include "garden/view/GardenFixture.h"
#include "savedata/SystemFlagData.h"

class AreanaFixture : public GardenFixture {
 protected:
  // Enters the arena and waits until its first layer has opened and input is free.
  Areana::AreanaCtrl* EnterAreana() {
    // Raised from Initial alone, so a test that set a later stage of the story keeps it.
    if (game->storyProgress == StoryProgress::Initial) game->storyProgress = StoryProgress::DoneTutorial;
    SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_021), true);
    SceneSystem::instance()->ChangeScene(SceneName::Areana);
    // A wait that runs out is reported but does not stop the function, so the returned controller
    // can be null.
    EXPECT_TRUE(StepUntil([] {
      return SceneSystem::GetCurrent<Areana::AreanaCtrl>() && !SceneSystem::instance()->nowChangingScene() &&
             *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
    }));
    Step(3);
    return SceneSystem::GetCurrent<Areana::AreanaCtrl>();
  }
  static std::string AreanaLayer() {
    auto* ctrl = SceneSystem::GetCurrent<Areana::AreanaCtrl>();
    UILayer* layer = ctrl ? ctrl->uiCtrl()->currentLayer() : nullptr;
    return layer ? layer->layerName() : "";
  }
  // Null when no arena is current or its open layer is of another type.
  template <class T>
  static T* Layer() {
    auto* ctrl = SceneSystem::GetCurrent<Areana::AreanaCtrl>();
    return ctrl ? dynamic_cast<T*>(ctrl->uiCtrl()->currentLayer()) : nullptr;
  }
  // Taps and waits until the layer of that name is open.
  void TapTo(const std::string& path, const std::string& layer) {
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(eng::test::TapOn(path)) << path;
    ASSERT_TRUE(StepUntil([&] { return AreanaLayer() == layer; })) << layer;
    Step(3);
  }
  bool Shown(const std::string& path) {
    eng::GameObject* go = Find(path);
    return go != nullptr && go->activeInHierarchy();
  }
  std::string TextAt(const std::string& path) {
    eng::GameObject* go = Find(path);
    auto* text = go ? go->GetComponent<eng::Text>() : nullptr;
    // The marker keeps a missing node or text component apart from a text that is empty.
    return text ? text->text() : "<none>";
  }
  std::string DialogText() {
    // Inactive texts are searched too, and the first one with that name is taken.
    for (auto* t : DialogWindow::instance()->gameObject()->GetComponentsInChildren<eng::Text>(true))
      if (t->gameObject()->name() == "MessageText") return t->text();
    return {};
  }

  static constexpr const char* kTop = "Areana/UIRoot/Default/Mover/Anchor/";
  static constexpr const char* kRanks = "Areana/UIRoot/RankSelect/win/";
  static constexpr const char* kExRanks = "Areana/UIRoot/ExRankSelect/win/";
  static constexpr const char* kEnemies = "Areana/UIRoot/EnemySelect/win/";
  static constexpr const char* kExEnemies = "Areana/UIRoot/ExEnemySelect/win/";
};
