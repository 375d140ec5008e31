// The text front end's taps and typing as a person meets them: a miss says why, typing goes through a
// tap and the input queue, and the engine's audio channels stay out of `show`.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/test/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/TextFrontEnd.h"

namespace {

using eng::GameObject;

class TextFrontEndInputTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    canvas_ = GameObject::CreateRect("UIRoot");
    canvas_->AddComponent<eng::Canvas>();
  }
  // A hit-testable node of 200 x 100 in the middle of the canvas.
  GameObject* Box(const char* name) {
    GameObject* go = GameObject::CreateRect(name, canvas_->transform());
    auto* rt = static_cast<eng::RectTransform*>(go->transform());
    rt->anchorMin({0.5f, 0.5f});
    rt->anchorMax({0.5f, 0.5f});
    rt->sizeDelta({200.f, 100.f});
    go->AddComponent<eng::Image>();
    return go;
  }
  eng::InputField* Field() {
    GameObject* go = Box("Name");
    auto* field = go->AddComponent<eng::InputField>();
    field->textComponent = GameObject::CreateRect("Text", go->transform())->AddComponent<eng::Text>();
    field->onEndEdit.AddListener([this](std::string t) { ended_ = t; });
    return field;
  }
  FrontEndCommand Command(FrontEndCommand::Kind kind, std::string path, std::string text = {}) {
    FrontEndCommand c;
    c.kind = kind;
    c.path = std::move(path);
    c.text = std::move(text);
    return c;
  }

  // As the runner carries a command out: frames until the queued input is taken, then the next step.
  bool Run(const FrontEndCommand& command) {
    bool ok = front_.Execute(command);
    while (ok) {
      StepUntil([] { return eng::InputQueue::pending() == 0; }, 10);
      if (!front_.HasNextStep()) break;
      ok = front_.Continue();
    }
    return ok;
  }

  std::ostringstream out_;
  TextFrontEnd front_{out_};
  GameObject* canvas_ = nullptr;
  std::string ended_;
};

TEST_F(TextFrontEndInputTest, ATapThatCannotLandSaysWhy) {
  Box("Off")->SetActive(false);
  Box("Ghost")->AddComponent<eng::CanvasGroup>()->alpha = 0.f;
  GameObject::Create("Plain", canvas_->transform());
  GameObject::CreateRect("Loose");
  Box("Locked")->AddComponent<eng::Button>()->interactable(false);
  const std::pair<const char*, const char*> cases[] = {
      {"UIRoot/Nowhere", "no node at UIRoot/Nowhere"},
      {"UIRoot/Plain", "UIRoot/Plain is not a UI node"},
      {"UIRoot/Off", "UIRoot/Off is inactive"},
      {"UIRoot/Ghost", "UIRoot/Ghost is hidden: fully transparent"},
      {"Loose", "Loose is hidden: not on a shown canvas"},
      {"UIRoot/\x1b[2J", "no node at UIRoot/\\x1b[2J"},
      {"UIRoot/Locked", "UIRoot/Locked is disabled: a tap does nothing"},
  };
  for (const auto& [path, reply] : cases) {
    out_.str({});
    EXPECT_FALSE(Run(Command(FrontEndCommand::Kind::Tap, path))) << path;
    EXPECT_EQ(out_.str(), std::string(reply) + "\n");
  }
  EXPECT_EQ(eng::InputQueue::pending(), 0);  // nothing was sent
}

TEST_F(TextFrontEndInputTest, TypeTapsTheFieldAndSendsTheTextThroughTheQueue) {
  eng::InputField* field = Field();
  ASSERT_TRUE(Run(Command(FrontEndCommand::Kind::Type, "UIRoot/Name", "Ryu")));
  EXPECT_EQ(field->text(), "Ryu");
  EXPECT_EQ(ended_, "Ryu");
  EXPECT_FALSE(field->isFocused());
  // `set` replaces what a pre-filled field holds, where `type` adds to it.
  ASSERT_TRUE(Run(Command(FrontEndCommand::Kind::Set, "UIRoot/Name", "Kiri")));
  EXPECT_EQ(field->text(), "Kiri");
  EXPECT_EQ(ended_, "Kiri");
  ASSERT_TRUE(Run(Command(FrontEndCommand::Kind::Set, "UIRoot/Name", "Ryu")));

  // A widget over the field takes the tap, as it would a finger's: nothing is typed.
  Box("Cover");
  out_.str({});
  EXPECT_FALSE(Run(Command(FrontEndCommand::Kind::Type, "UIRoot/Name", " the Brave")));
  EXPECT_EQ(out_.str(), "the tap did not reach the input field at UIRoot/Name\n");
  EXPECT_EQ(field->text(), "Ryu");

  out_.str({});
  EXPECT_FALSE(Run(Command(FrontEndCommand::Kind::Type, "UIRoot/Cover", "x")));
  EXPECT_EQ(out_.str(), "no input field at UIRoot/Cover\n");
}

TEST_F(TextFrontEndInputTest, ShowCountsTheAudioChannelsUnlessAskedForAll) {
  GameObject* sound = GameObject::Create("AudioSourceSE");
  for (const char* name : {"se0", "se1", "se2"}) {
    GameObject::Create(name, sound->transform())->AddComponent<eng::AudioSource>();
  }
  GameObject::Create("Mixer", sound->transform());
  FrontEndCommand show = Command(FrontEndCommand::Kind::Show, {});
  ASSERT_TRUE(Run(show));
  EXPECT_NE(out_.str().find("  AudioSourceSE\n    Mixer\n    (3 audio channels: show all)\n"), std::string::npos)
      << out_.str();
  EXPECT_EQ(out_.str().find("se0"), std::string::npos);
  out_.str({});
  show.all = true;
  ASSERT_TRUE(Run(show));
  EXPECT_NE(out_.str().find("  AudioSourceSE\n    se0\n    se1\n    se2\n    Mixer\n"), std::string::npos)
      << out_.str();
}

}  // namespace
