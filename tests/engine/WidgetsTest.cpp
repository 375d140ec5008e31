#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/test/EngineTest.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using eng::GameObject;

class WidgetsTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    es = GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    root = GameObject::CreateRect("UIRoot");
    root->AddComponent<eng::Canvas>();
  }
  eng::EventSystem* es = nullptr;
  GameObject* root = nullptr;
};

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
  auto* group = root->AddComponent<eng::ToggleGroup>();
  auto* a = GameObject::CreateRect("A", root->transform())->AddComponent<eng::Toggle>();
  auto* b = GameObject::CreateRect("B", root->transform())->AddComponent<eng::Toggle>();
  a->group(group);
  b->group(group);
  int changes = 0;
  b->onValueChanged.AddListener([&](bool) { ++changes; });
  a->isOn(true);
  b->isOn(true);
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->isOn());
  b->isOn(false);  // the group may not be empty
  EXPECT_TRUE(b->isOn());
  a->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(b->isOn());
  EXPECT_EQ(changes, 1);
  group->allowSwitchOff = true;
  a->isOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextUpToItsLimit) {
  GameObject* go = GameObject::CreateRect("Name", root->transform());
  auto* field = go->AddComponent<eng::InputField>();
  field->textComponent = GameObject::CreateRect("Text", go->transform())->AddComponent<eng::Text>();
  field->characterLimit = 4;
  std::string ended;
  field->onEndEdit.AddListener([&](std::string t) { ended = t; });
  ASSERT_TRUE(eng::test::TypeText("UIRoot/Name", "ドラゴンです"));
  EXPECT_EQ(field->text(), "ドラゴン");
  EXPECT_EQ(field->textComponent->text(), "ドラゴン");
  EXPECT_EQ(ended, "ドラゴン");
  EXPECT_FALSE(field->isFocused());
  es->enabled(false);
  EXPECT_FALSE(eng::test::TypeText("UIRoot/Name", "x"));
  EXPECT_FALSE(eng::test::TypeText("UIRoot/None", "x"));
}

TEST_F(WidgetsTest, BackspaceErasesTheLastCharacterOfTheFocusedFieldOnly) {
  GameObject* go = GameObject::CreateRect("Name", root->transform());
  auto* field = go->AddComponent<eng::InputField>();
  field->text("aドラ");
  const auto press = [&](eng::KeyCode key) {
    eng::InputQueue::KeyDown(key);
    eng::InputQueue::KeyUp(key);
    Step(2);
  };
  press(eng::KeyCode::Backspace);
  EXPECT_EQ(field->text(), "aドラ");  // not focused
  field->ActivateInputField();
  press(eng::KeyCode::Escape);
  EXPECT_EQ(field->text(), "aドラ");
  for (const char* left : {"aド", "a", "", ""}) {
    press(eng::KeyCode::Backspace);
    EXPECT_EQ(field->text(), left);
  }
}

}  // namespace
