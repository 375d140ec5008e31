/*
 * Drives a TextFrontEnd that prints into a string stream and checks the text and the game's state.
 * Frames are stepped by hand: Step advances the game, AfterFrame lets the front end print a
 * changed screen, and Execute carries out a command. The scripted tests overlay the MISC scene
 * with a small JSON scene holding one controller, then enter it through SceneSystem. As the stream
 * keeps everything printed, a search covers the whole run and not just the last screen.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/SceneCtrl.h"
#include "app/SceneSystem.h"
#include "app/SystemObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/test/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "frontend/FrontEndCommand.h"
#include "frontend/TextFrontEnd.h"
#include "ui/DialogWindow.h"
#include "ui/UiTestFixture.h"

namespace {

FrontEndCommand Command(FrontEndCommand::Kind kind, std::string path = {}) {
  FrontEndCommand c;
  c.kind = kind;
  c.path = std::move(path);
  return c;
}

class TextFrontEndTest : public eng::test::EngineTest {};

TEST_F(TextFrontEndTest, ShowPrintsTheActiveTreeAndTheScreenPrintsOnlyWhenItChanges) {
  std::ostringstream out;
  TextFrontEnd front(out);
  auto* root = eng::GameObject::Create("Root");
  eng::GameObject::Create("Shown", root->transform());
  eng::GameObject::Create("Hidden", root->transform())->SetActive(false);
  front.AfterFrame();
  const std::string first = out.str();
  // Nothing changed since the last call, so the output must not grow by a single character.
  front.AfterFrame();
  EXPECT_EQ(out.str(), first);
  *SystemObject::systemSetupDone = true;
  front.AfterFrame();
  EXPECT_NE(out.str().find("system set-up done"), std::string::npos);
  ASSERT_TRUE(front.Execute(Command(FrontEndCommand::Kind::Show)));
  // Four spaces are the indent of a root's child, so this matches the line of the tree and not
  // just the name.
  EXPECT_NE(out.str().find("    Shown\n"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("Hidden"), std::string::npos) << out.str();
}

// A scene that asks a question when it starts and keeps the answer.
class QuestionCtrl : public SceneCtrl {
  ENG_COMPONENT(QuestionCtrl)
 public:
  SceneName sceneName() const override { return SceneName::MISC; }
  void OnStartScene(SceneStartCause) override { StartCoroutine(CoAsk()); }
  // The coroutine stays suspended while the dialog is open, so result() is read only once the
  // question has been answered.
  eng::Routine CoAsk() {
    co_await DialogWindow::CoOpenYesNo("Save before leaving?");
    answer = DialogWindow::result();
  }
  DialogWindow::Result answer = DialogWindow::Result::None;
};

class TextFrontEndScriptTest : public uitest::UiTest {};

TEST_F(TextFrontEndScriptTest, AScriptAnswersTheOpenDialogThroughTheHitTest) {
  // The overlay has to be in place before ChangeScene loads the scene. Its component type must
  // match the class name given to ENG_COMPONENT.
  eng::AssetStore::instance().Overlay(
      "Scenes/MISC",
      R"({"$type": "Scene", "roots": [{"name": "Question", "components": [{"type": "QuestionCtrl"}]}]})");
  MakeSystem();
  std::ostringstream out;
  TextFrontEnd front(out);
  SceneSystem::instance()->ChangeScene(SceneName::MISC);
  const char* script =
      "# the question appears once the scene has faded in\n"
      "wait 2\n"
      "tap DialogWindow/DialogCanvas/Root/Buttons/NoButton\n"
      "wait 0.5\n";
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line)) {
    std::string error;
    auto command = FrontEndCommand::Parse(line, error);
    ASSERT_TRUE(error.empty()) << error;
    // A comment line parses to no command and no error, so it is skipped.
    if (!command) continue;
    if (command->kind == FrontEndCommand::Kind::Wait) {
      // The test carries out waits itself at 60 frames a second: "wait 2" runs 120 frames and
      // "wait 0.5" runs 30. AfterFrame follows each Step so that screens shown only in between are
      // printed too.
      for (int i = 0; i < static_cast<int>(command->seconds * 60); ++i) {
        Step();
        front.AfterFrame();
      }
      continue;
    }
    // The tap takes effect in the frames that follow, which is why the script needs a wait after
    // it.
    ASSERT_TRUE(front.Execute(*command)) << out.str();
  }
  // Holds the screens from before the tap as well, so the dialog's lines are still found although
  // it has closed by now.
  const std::string screen = out.str();
  EXPECT_NE(screen.find("scene: MISC"), std::string::npos) << screen;
  EXPECT_NE(screen.find("dialog open"), std::string::npos) << screen;
  EXPECT_NE(screen.find("text DialogWindow/DialogCanvas/Root/MessageText \"Save before leaving?\""), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("button DialogWindow/DialogCanvas/Root/Buttons/YesButton \"Yes\""), std::string::npos);
  EXPECT_NE(screen.find("button DialogWindow/DialogCanvas/Root/Buttons/NoButton \"No\""), std::string::npos);
  EXPECT_EQ(SceneSystem::GetCurrent<QuestionCtrl>()->answer, DialogWindow::Result::No);
  EXPECT_FALSE(DialogWindow::isOpen());
  // A tap at a path that is not on screen is refused with a reason.
  EXPECT_FALSE(front.Execute(Command(FrontEndCommand::Kind::Tap, "Nowhere/Button")));
  EXPECT_NE(out.str().find("no node at Nowhere/Button"), std::string::npos);
}

// A scene whose start hides the layers it does not open, as every screen with layers does.
class LayeredCtrl : public SceneCtrl {
  ENG_COMPONENT(LayeredCtrl)
 public:
  SceneName sceneName() const override { return SceneName::MISC; }
  // Both layers start out active, and Shop is hidden only in OnStartScene. A screen printed
  // between the two would therefore list a layer the player never gets to see.
  void OnCreated() override {
    SceneCtrl::OnCreated();
    for (const char* layer : {"Open", "Shop"}) {
      auto* canvas = eng::GameObject::CreateRect(layer, transform());
      canvas->AddComponent<eng::Canvas>();
      eng::GameObject::CreateRect("Button", canvas->transform())->AddComponent<eng::Button>();
    }
  }
  void OnStartScene(SceneStartCause) override { transform()->Find("Shop")->gameObject()->SetActive(false); }
};

TEST_F(TextFrontEndScriptTest, AScreenBeingEnteredListsNoneOfItsHiddenLayers) {
  eng::AssetStore::instance().Overlay(
      "Scenes/MISC", R"({"$type": "Scene", "roots": [{"name": "Layered", "components": [{"type": "LayeredCtrl"}]}]})");
  MakeSystem();
  std::ostringstream out;
  TextFrontEnd front(out);
  SceneSystem::instance()->ChangeScene(SceneName::MISC);
  // Two seconds of frames with a print chance after each one: if Shop were listed even once on the
  // way in, it would stay in the stream and fail the last check.
  for (int i = 0; i < 120; ++i) {
    Step();
    front.AfterFrame();
  }
  EXPECT_NE(out.str().find("button Layered/Open/Button"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("Layered/Shop"), std::string::npos) << out.str();
}

}  // namespace
