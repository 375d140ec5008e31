/*
 * Drives a scene controller's UICtrl through layer changes, back key presses, coroutines and the
 * footer buttons. A small scene is laid over the asset store, its controller registers layers that
 * write their callbacks into one shared journal, and the tests compare that text after stepping
 * frames. Input is locked while a change runs, so waiting for it to be free again tells a test
 * that the change has finished.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/FooterUICtrl.h"
#include "app/SceneCtrl.h"
#include "app/SceneSystem.h"
#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/test/TestInput.h"
#include "foundation/Utility.h"
#include "ui/DialogWindow.h"
#include "ui/UIAnimator.h"
#include "ui/UiTestFixture.h"

namespace {

struct Journal {
  std::string text;
};

// Writes its callbacks to a journal it does not own; the journal sits in the controller that
// registers the layer. Returning true from OnPushBackKey reports the press as handled, which the
// scene controller logs with the layer's name.
class Layer : public UILayer {
 public:
  Layer(Journal* j, std::string name) : journal(j), name_(std::move(name)) {}
  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject*) override { journal->text += "init " + name_ + ";"; }
  void OnOpen() override { journal->text += "open " + name_ + ";"; }
  void OnClose() override { journal->text += "close " + name_ + ";"; }
  bool OnPushBackKey() override {
    journal->text += "back " + name_ + ";";
    return true;
  }
  Journal* journal;
  std::string name_;
};

constexpr UILayerName kShop{"Shop"};

class MiscCtrl : public SceneCtrl {
  ENG_COMPONENT(MiscCtrl)
 public:
  SceneName sceneName() const override { return SceneName::MISC; }
  // Initialize comes first, with the node that holds the layer nodes, and the registrations
  // follow. The third one reuses the default name: the journal shows no init for Second, so a
  // dropped layer is not initialised either.
  void OnSystemReady() override {
    uiCtrl()->Initialize(this, Layout::Require(transform(), "UIRoot"));
    uiCtrl()->Register(UICtrl::LayerDefault, std::make_unique<Layer>(&journal, "Default"));
    uiCtrl()->Register(kShop, std::make_unique<Layer>(&journal, "Shop"));
    uiCtrl()->Register(UICtrl::LayerDefault, std::make_unique<Layer>(&journal, "Second"));  // kept: the first
  }
  void OnStartScene(SceneStartCause) override { uiCtrl()->ChangeDefault(); }
  Journal journal;
};

class Sleeper : public eng::Behaviour {
 public:
  // Far longer than the few frames the test steps, so a finished handle means the routine was
  // stopped, not that it ran out.
  eng::Routine CoSleep() { co_await eng::WaitFrames(1000); }
};

class UICtrlTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The overlay has to be in place before ChangeScene loads the scene by that name. The nodes
    // under UIRoot carry the layer names, and the one UIAnimator below Default is what the first
    // test counts.
    eng::AssetStore::instance().Overlay("Scenes/MISC", R"({"$type": "Scene", "roots": [{"name": "Misc",
      "components": [{"type": "MiscCtrl"}], "children": [{"name": "UIRoot", "children": [
        {"name": "Default", "children": [{"name": "Panel", "rect": {}, "components": [{"type": "UIAnimator"}]}]},
        {"name": "Shop"}]}]}]})");
    MakeSystem();
    SceneSystem::instance()->ChangeScene(SceneName::MISC);
    ASSERT_TRUE(StepUntil([] { return SceneSystem::GetCurrent<MiscCtrl>() && InputOn(); }));
    ctrl = SceneSystem::GetCurrent<MiscCtrl>();
  }
  // Compares with the full mask, so a single lock still held is enough to make this false.
  static bool InputOn() { return *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone; }
  eng::GameObject* Node(const char* name) { return Find(std::string("Misc/UIRoot/") + name); }
  MiscCtrl* ctrl = nullptr;
};

TEST_F(UICtrlTest, LayerChangeClosesTheOldLayerAFrameLaterAndShowsTheNewOneAtTheEndOfTheNext) {
  EXPECT_EQ(ctrl->journal.text, "init Default;init Shop;open Default;");
  EXPECT_TRUE(ctrl->uiCtrl()->IsCurrentLayerDefault());
  EXPECT_EQ(ctrl->uiCtrl()->currentLayer()->uiAnimators().size(), 1u);
  ctrl->journal.text.clear();
  // What the late phase of each frame sees: the journal and whether the new node is shown.
  std::string seen;
  // The hook refers to a local string and is removed right after the one frame it is meant to
  // record.
  const int hook = engine().AddPhaseHook(eng::FramePhase::LateUpdate, [&] {
    seen += ctrl->journal.text + (Node("Shop")->activeSelf() ? "shown|" : "hidden|");
  });
  // Change locks input at once but calls no layer callback yet; closing and opening wait for the
  // next frame.
  ctrl->uiCtrl()->Change(kShop);
  EXPECT_FALSE(InputEnabled());
  EXPECT_EQ(ctrl->journal.text, "");
  Step();
  // Closed in this frame's routines; shown and opened at its end.
  EXPECT_EQ(seen, "close Default;hidden|");
  EXPECT_FALSE(Node("Default")->activeSelf());
  EXPECT_TRUE(Node("Shop")->activeSelf());
  EXPECT_EQ(ctrl->journal.text, "close Default;open Shop;");
  engine().RemovePhaseHook(hook);
  ASSERT_TRUE(StepUntil([] { return InputOn(); }, 5));
  // Changing to the current layer closes it and opens it again.
  ctrl->journal.text.clear();
  ctrl->uiCtrl()->Change(kShop);
  ASSERT_TRUE(StepUntil([] { return InputOn(); }, 5));
  EXPECT_EQ(ctrl->journal.text, "close Shop;open Shop;");
}

TEST_F(UICtrlTest, AChangeToAnUnknownLayerWarnsOnceAndLeavesTheCurrentLayerOpen) {
  ctrl->journal.text.clear();
  ctrl->uiCtrl()->Change(UILayerName("Nowhere"));
  // No lock is taken for a name that has no layer, otherwise input would stay blocked with no
  // change to end it.
  EXPECT_TRUE(InputOn());
  Step(5);
  EXPECT_EQ(log().Count("UILayer:Nowhere not found"), 1);
  EXPECT_TRUE(ctrl->uiCtrl()->IsCurrentLayerDefault());
  EXPECT_TRUE(Node("Default")->activeSelf());
  EXPECT_EQ(ctrl->journal.text, "");
  // The screen still answers.
  eng::test::PressBack();
  EXPECT_EQ(ctrl->journal.text, "back Default;");
}

TEST_F(UICtrlTest, BackKeyReachesAnOpenDialogBeforeTheSceneAndIsIgnoredWhileLocked) {
  LoadCommonUI();
  DialogWindow::OpenYesNo("Q");
  // The dialog takes this press and answers No, so the journal has no back entry. With the dialog
  // answered, the second press goes through to the layer.
  eng::test::PressBack();
  EXPECT_EQ(DialogWindow::result(), DialogWindow::Result::No);
  EXPECT_EQ(ctrl->journal.text.find("back"), std::string::npos);
  eng::test::PressBack();
  EXPECT_NE(ctrl->journal.text.find("back Default;"), std::string::npos);
  EXPECT_TRUE(log().Contains("[SceneCtrl.OnPushBackKey] handled:Default"));
  ctrl->journal.text.clear();
  Utility::SetEventSystemEanble(false, Utility::EventSystemSetEnableLayer::Unknown);
  eng::test::PressBack();
  EXPECT_EQ(ctrl->journal.text, "");
  // The flags are static state that outlives this test, so the lock is given back here.
  Utility::SetEventSystemEanble(true, Utility::EventSystemSetEnableLayer::Unknown);
}

TEST_F(UICtrlTest, LayerRoutinesEndWithTheLayerAndNeedACurrentScene) {
  auto* sleeper = eng::GameObject::Create("Sleeper")->AddComponent<Sleeper>();
  UILayer* layer = ctrl->uiCtrl()->currentLayer();
  // Passing true lets a routine outlive its layer; without it the layer change stops the routine.
  eng::Coroutine kept = layer->StartCoroutine(sleeper->CoSleep(), true);
  eng::Coroutine ended = layer->StartCoroutine(sleeper->CoSleep());
  ctrl->uiCtrl()->Change(kShop);
  Step(2);
  EXPECT_TRUE(ended.done());
  EXPECT_FALSE(kept.done());
  ctrl->EndScene();
  ctrl->gameObject()->SetActive(false);
  SceneSystem::instance()->DestroyAllLoadedScene();
  Step();
  EXPECT_FALSE(layer->StartCoroutine(sleeper->CoSleep()));
}

TEST_F(UICtrlTest, TheFooterButtonOfTheCurrentSceneReturnsToItsDefaultLayerAndAnotherChangesTheScene) {
  LoadCommonUI();
  FooterUICtrl* footer = FooterUICtrl::instance();
  ASSERT_NE(footer, nullptr);
  ctrl->uiCtrl()->Change(kShop);
  ASSERT_TRUE(StepUntil([] { return InputOn(); }, 5));
  ctrl->journal.text.clear();
  footer->OnClickMISCButton();
  ASSERT_TRUE(StepUntil([] { return InputOn(); }, 120));
  // The same controller's journal goes on without a new init, so the layer changed within the
  // running scene.
  EXPECT_EQ(ctrl->journal.text, "close Shop;open Default;");
  EXPECT_TRUE(ctrl->uiCtrl()->IsCurrentLayerDefault());
  // Without a dragon the adventure button does nothing.
  footer->OnClickAdventureButton();
  EXPECT_FALSE(SceneSystem::instance()->nowChangingScene());
  footer->OnClickGardenButton();
  EXPECT_TRUE(SceneSystem::instance()->nowChangingScene());
}

}  // namespace
