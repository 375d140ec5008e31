#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/CharaSetup.h"
#include "app/SceneCtrl.h"
#include "app/SceneSystem.h"
#include "app/TouchRect.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/RectTransform.h"
#include "frontend/FrontEndCommand.h"
#include "frontend/TextFrontEnd.h"
#include "ui/DialogWindow.h"
#include "ui/UiTestFixture.h"

namespace {

// A scene with a camera and two stand points; a character with a touch action stands on P1.
class StandPointCtrl : public SceneCtrl {
  ENG_COMPONENT(StandPointCtrl)
 public:
  SceneName sceneName() const override { return SceneName::MISC; }
  void OnSystemReady() override { InitializeCharaStandPoints(transform()->Find("Points")); }
  void OnStartScene(SceneStartCause) override {
    SetupChara(0, CharaSetupInfo(
                      CharaType::SizeM, {}, "npc_sunny", SpriteAnim::AnimationName::Garden_Idle, true, true,
                      [this] { ++touched; }, false));
  }
  int touched = 0;
};

constexpr const char* kScene = R"({"$type": "Scene", "roots": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"pos": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographicSize": 540}]},
  {"name": "World", "components": [{"type": "StandPointCtrl"}], "children": [
    {"name": "Points", "children": [
      {"name": "P1", "transform": {"pos": [-200, 0, 0]}, "components": [{"type": "TouchRect", "_offset": [0, 80, 0]}]},
      {"name": "P2", "transform": {"pos": [200, 0, 0]}, "components": [{"type": "TouchRect"}]}]}]}]})";

class WorldTapTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    eng::AssetStore::instance().Overlay("Scenes/MISC", kScene);
    MakeSystem();
    SceneSystem::instance()->ChangeScene(SceneName::MISC);
    StepUntil([] { return SceneSystem::GetCurrent<StandPointCtrl>() != nullptr && InputOn(); }, 600);
    ctrl = SceneSystem::GetCurrent<StandPointCtrl>();
  }
  static bool InputOn() {
    auto* es = SystemObject::instance()->eventSystem();
    return es && es->enabled() && !SceneSystem::instance()->nowChangingScene();
  }
  // A tap at a world point, through the gesture service and the main camera.
  void TapWorld(eng::Vector3 world) {
    const eng::Vector3 s = eng::Camera::main()->WorldToScreenPoint(world);
    eng::test::Tap({s.x, s.y});
    Step(3);
  }
  // A target of the default radius (100) at `pos` on the camera's plane, registered with the scene.
  TouchRect* Target(eng::Vector3 pos, int* hits) {
    eng::AssetStore::instance().Overlay("Templates/Target", R"({"$type": "GameObject", "name": "Target",
        "components": [{"type": "TouchRect"}]})");
    auto* t = eng::Instantiate(eng::Resources::Load<eng::GameObject>("Templates/Target"))->GetComponent<TouchRect>();
    t->transform()->position(pos);
    t->SetAction([hits] { ++*hits; });
    return t;
  }
  StandPointCtrl* ctrl = nullptr;
};

TEST_F(WorldTapTest, AStandPointCharacterTappedThroughTheFrontEndReachesItsHandler) {
  ASSERT_NE(ctrl, nullptr);
  std::ostringstream out;
  TextFrontEnd front(out);

  const std::string screen = front.Describe();
  EXPECT_NE(screen.find("chara World/Points/P1/Chara_M(Clone)/Sprite Garden_Idle"), std::string::npos) << screen;
  EXPECT_NE(screen.find("touch World/Points/P1 at (760, 620)"), std::string::npos) << screen;
  FrontEndCommand tap;
  tap.kind = FrontEndCommand::Kind::Tap;
  tap.path = "World/Points/P1";
  ASSERT_TRUE(front.Execute(tap));
  Step(2);
  EXPECT_EQ(ctrl->touched, 1);
  tap.path = "World/Points/P2";  // a stand point without a character has no action
  ASSERT_TRUE(front.Execute(tap));
  Step(2);
  EXPECT_EQ(ctrl->touched, 1);
  ctrl->RemoveChara(0);
  tap.path = "World/Points/P1";
  ASSERT_TRUE(front.Execute(tap));
  Step(2);
  EXPECT_EQ(ctrl->touched, 1);
  EXPECT_EQ(ctrl->GetCharaType(0), CharaType::None);
}

// A shared window's backdrop covers the world: a character under an open dialog takes no tap, so its
// question cannot replace the one asked; once the dialog is closed the tap lands.
TEST_F(WorldTapTest, AnOpenDialogKeepsTheTapFromTheWorld) {
  ASSERT_NE(ctrl, nullptr);
  LoadCommonUI();
  std::ostringstream out;
  TextFrontEnd front(out);
  FrontEndCommand tap;
  tap.kind = FrontEndCommand::Kind::Tap;
  tap.path = "World/Points/P1";
  DialogWindow::OpenYesNo("Q");
  Step(30);
  ASSERT_TRUE(DialogWindow::isOpen());
  ASSERT_TRUE(front.Execute(tap));
  Step(2);
  EXPECT_EQ(ctrl->touched, 0);
  DialogWindow::Close();
  Step(30);
  ASSERT_TRUE(front.Execute(tap));
  Step(2);
  EXPECT_EQ(ctrl->touched, 1);
}

// The button's release closes the dialog before the world hears the tap: the tap still belongs to
// the button, and a character under it must not start its story over the answer.
TEST_F(WorldTapTest, ATapOnADialogButtonThatClosesItDoesNotReachTheWorldUnderIt) {
  ASSERT_NE(ctrl, nullptr);
  ctrl->RemoveAllChara();
  DialogWindow::OpenYesNo("Q", "Yes", "No");
  Step(30);
  ASSERT_TRUE(DialogWindow::isOpen());
  const std::string yes = "DialogWindow/DialogCanvas/Root/Buttons/YesButton";
  eng::GameObject* button = eng::FindNodeByPath(yes);
  ASSERT_NE(button, nullptr);
  eng::Canvas::UpdateLayouts();
  const eng::Vector2 centre = static_cast<eng::RectTransform*>(button->transform())->WorldCenter();
  int under = 0;
  Target(eng::Camera::main()->ScreenToWorldPoint({centre.x, centre.y, 0.f}), &under);
  std::ostringstream out;
  TextFrontEnd front(out);
  FrontEndCommand tap;
  tap.kind = FrontEndCommand::Kind::Tap;
  tap.path = yes;
  ASSERT_TRUE(front.Execute(tap)) << out.str();
  Step(30);
  EXPECT_FALSE(DialogWindow::isOpen());
  EXPECT_EQ(DialogWindow::result(), DialogWindow::Result::Yes);
  EXPECT_EQ(under, 0);
  TapWorld(eng::Camera::main()->ScreenToWorldPoint({centre.x, centre.y, 0.f}));
  EXPECT_EQ(under, 1);
}

// A scene's own canvas is UI as much as the shared windows: a tap on it stays off the world.
TEST_F(WorldTapTest, AScenesOwnMenuKeepsTheTapFromTheWorldUnderIt) {
  ASSERT_NE(ctrl, nullptr);
  ctrl->RemoveAllChara();
  eng::AssetStore::instance().Overlay("Templates/Menu", R"({"$type": "GameObject", "name": "Menu", "rect": {},
      "components": [{"type": "Canvas", "sortingOrder": 10}, {"type": "CanvasScaler", "referenceResolution": [1920, 1080]}],
      "children": [{"name": "Plate", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [200, 200]},
                    "components": [{"type": "Image"}]}]})");
  eng::GameObject* menu = eng::Instantiate(eng::Resources::Load<eng::GameObject>("Templates/Menu"));
  int under = 0;
  Target({0.f, 0.f, -10.f}, &under);
  TapWorld({0.f, 0.f, 0.f});
  EXPECT_EQ(under, 0);
  menu->SetActive(false);
  TapWorld({0.f, 0.f, 0.f});
  EXPECT_EQ(under, 1);
}

TEST_F(WorldTapTest, TheNearestTargetInReachTakesTheTapAndTheFirstRegisteredATie) {
  ASSERT_NE(ctrl, nullptr);
  ctrl->RemoveAllChara();
  int first = 0, second = 0, far = 0;
  TouchRect* a = Target({100.f, 0.f, -10.f}, &first);
  Target({-100.f, 0.f, -10.f}, &second);
  Target({90.f, 95.f, -10.f}, &far);
  TapWorld({0.f, 0.f, 0.f});  // A and B at 100, exactly their radius: A was registered first
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  TapWorld({-50.f, 0.f, 0.f});
  EXPECT_EQ(second, 1);
  a->SetAction(nullptr);
  TapWorld({90.f, 0.f, 0.f});  // A without an action: B is out of reach, the third takes it
  EXPECT_EQ(first, 1);
  EXPECT_EQ(far, 1);
}

}  // namespace
