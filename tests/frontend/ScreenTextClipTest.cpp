#include <gtest/gtest.h>

#include <string>

#include "app/GameUiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/ScreenText.h"

namespace {

using eng::GameObject;
using eng::RectTransform;

RectTransform* Place(GameObject* go, eng::Vector2 pos, eng::Vector2 size) {
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->anchorMin({0.5f, 0.5f});
  rt->anchorMax({0.5f, 0.5f});
  rt->sizeDelta(size);
  rt->anchoredPosition(pos);
  return rt;
}

GameObject* MakeCell(const char* name, eng::Vector2 pos, eng::Transform* parent) {
  GameObject* cell = GameObject::CreateRect(name, parent);
  Place(cell, pos, {200, 100});
  cell->AddComponent<eng::Image>();
  cell->AddComponent<eng::Button>();
  GameObject* label = GameObject::CreateRect("Label", cell->transform());
  Place(label, {0, 0}, {200, 100});
  label->AddComponent<eng::Text>()->text(name);
  return cell;
}

using ScreenTextClipTest = GameUiTest;

TEST_F(ScreenTextClipTest, CellsOutsideTheirMaskAreNotListedButComeBackWhenPagedIn) {
  GameObject* root = GameObject::CreateRect("ListRoot");
  root->AddComponent<eng::Canvas>();
  root->AddComponent<eng::CanvasScaler>();
  GameObject* mask = GameObject::CreateRect("Mask", root->transform());
  Place(mask, {0, 0}, {400, 300});
  mask->AddComponent<eng::RectMask2D>();
  MakeCell("Shown", {0, 0}, mask->transform());
  GameObject* next = MakeCell("NextPage", {600, 0}, mask->transform());
  GameObject* loose = GameObject::CreateRect("Loose", root->transform());
  Place(loose, {600, 0}, {100, 40});
  loose->AddComponent<eng::Text>()->text("Outside any mask");
  Step();

  std::string screen = ScreenText::Describe();
  EXPECT_NE(screen.find("button ListRoot/Mask/Shown \"Shown\""), std::string::npos) << screen;
  EXPECT_EQ(screen.find("NextPage"), std::string::npos) << screen;
  EXPECT_NE(screen.find("text ListRoot/Loose \"Outside any mask\""), std::string::npos) << screen;

  Place(next, {0, -50}, {200, 100});
  screen = ScreenText::Describe();
  EXPECT_NE(screen.find("button ListRoot/Mask/NextPage \"NextPage\""), std::string::npos) << screen;
}

}  // namespace
