#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Typewriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/EngineTest.h"
#include "engine/ui/Text.h"

namespace {

class TypewriterAndClipTest : public eng::test::EngineTest {};

TEST_F(TypewriterAndClipTest, TypesOneCodePointPerDelayAndReportsEach) {
  auto* go = eng::GameObject::Create("text");
  auto* text = go->AddComponent<eng::Text>();
  auto* tw = go->AddComponent<eng::Typewriter>();
  std::u32string printed;
  tw->onCharacterVisible = [&](char32_t c) { printed.push_back(c); };
  SetFrameDelta(0.01);
  tw->ShowText("あい\nu", 0.02f);  // four code points
  EXPECT_TRUE(tw->isTyping());
  EXPECT_EQ(text->maxVisibleCharacters, 0);
  Step();  // 0.01 s: the first character
  EXPECT_EQ(printed, U"あ");
  EXPECT_EQ(text->maxVisibleCharacters, 1);
  Step(2);  // 0.03 s
  EXPECT_EQ(printed, U"あい");
  Step(4);  // 0.07 s: all four, the last one ends the typing
  EXPECT_EQ(printed, U"あい\nu");
  EXPECT_FALSE(tw->isTyping());
  EXPECT_EQ(text->maxVisibleCharacters, -1);
  EXPECT_EQ(text->text(), "あい\nu");
}

TEST_F(TypewriterAndClipTest, SkipCompletesAtOnceWithoutReportsAndATimeScaleDoesNotSlowIt) {
  auto* go = eng::GameObject::Create("text");
  auto* text = go->AddComponent<eng::Text>();
  auto* tw = go->AddComponent<eng::Typewriter>();
  int reports = 0;
  tw->onCharacterVisible = [&](char32_t) { ++reports; };
  eng::Time::timeScale(0.f);
  Step();
  tw->ShowText("abcdef", 0.025f);
  Step(2);
  EXPECT_EQ(reports, 2);  // 0.033 s of unscaled time: characters at 0 and 0.025 s
  tw->SkipTypewriter();
  EXPECT_FALSE(tw->isTyping());
  EXPECT_EQ(text->maxVisibleCharacters, -1);
  Step(3);
  EXPECT_EQ(reports, 2);
  eng::Time::timeScale(1.f);
  tw->ShowText("", 0.1f);
  EXPECT_FALSE(tw->isTyping());
}

TEST_F(TypewriterAndClipTest, ClipPlaysForItsLengthOnTheScaledClockAndFiresEvents) {
  auto* go = eng::GameObject::Create("banner");
  auto* anim = go->AddComponent<eng::ClipAnimation>();
  anim->clips.push_back({"Appear", 0.5f, false, {{0.25f, "Bounce"}}});
  std::vector<std::string> events;
  anim->onEvent = [&](const std::string& name) { events.push_back(name); };
  EXPECT_FLOAT_EQ(anim->clipLength("Appear"), 0.5f);
  EXPECT_TRUE(anim->Play("Appear"));
  EXPECT_TRUE(anim->IsPlaying("Appear"));
  SetFrameDelta(0.1);
  Step(2);
  EXPECT_TRUE(events.empty());
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"Bounce"});
  Step(1);
  EXPECT_TRUE(anim->isPlaying());
  Step(1);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(TypewriterAndClipTest, AMissingClipWarnsAndEndsAtOnce) {
  auto* go = eng::GameObject::Create("banner");
  auto* anim = go->AddComponent<eng::ClipAnimation>();
  EXPECT_FALSE(anim->Play("Nope"));
  EXPECT_FALSE(anim->Play());
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(anim->clipLength("Nope"), 0.f);
  EXPECT_TRUE(log().Contains("no clip \"Nope\""));
}

}  // namespace
