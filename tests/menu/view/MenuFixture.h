#pragma once
// The menu scene entered through the footer's button on the garden fixture, with lookups of its layers,
// texts and nodes.
#include <gtest/gtest.h>

#include <string>

#include "engine/test/TestInput.h"
#include "engine/ui/Text.h"
#include "garden/view/GardenFixture.h"
#include "menu/view/MISCCtrl.h"

class MenuFixture : public GardenFixture {
 protected:
  static constexpr const char* kFooterMenu = "Footer/UIRoot/Canvas/Mover/Buttons/ui_mode_button_04";
  static constexpr const char* kMenu = "MISC/UIRoot/Default/";

  void EnterMenu() {
    // The garden is entered out of the tutorial; the menu then sees the progress the test set.
    const StoryProgress progress = game->storyProgress;
    ASSERT_NE(EnterGarden(), nullptr);
    game->storyProgress = progress;
    ASSERT_TRUE(eng::test::TapOn(kFooterMenu));
    ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Default"; }, 1200));
    Step(3);
  }
  static bool Idle() {
    return !SceneSystem::instance()->nowChangingScene() &&
           *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
  }
  static std::string MenuLayer() {
    auto* ctrl = SceneSystem::GetCurrent<MISC::MISCCtrl>();
    UILayer* layer = ctrl ? ctrl->uiCtrl()->currentLayer() : nullptr;
    return layer ? layer->layerName() : "";
  }
  std::string Label(int i) {
    eng::GameObject* go = Find(std::string(kMenu) + "Button" + std::to_string(i) + "/Text");
    auto* text = go ? go->GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  bool Shown(const std::string& path) {
    eng::GameObject* go = Find(path);
    return go != nullptr && go->activeInHierarchy();
  }
  void Tap(int i) {
    ASSERT_TRUE(eng::test::TapOn(std::string(kMenu) + "Button" + std::to_string(i)));
    Step(3);
  }
};
