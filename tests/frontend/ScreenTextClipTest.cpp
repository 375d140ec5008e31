/*
 * Builds small canvases in code and checks the lines ScreenText::Describe prints for them. Place
 * and MakeCell lay out the nodes, Step runs a frame, and the tests then search the returned text.
 * One test covers clipping by a RectMask2D, the other how buttons without a label are described.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameUiFixture.h"
#include "engine/assets/Sprite.h"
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

// Both anchors sit at the parent's centre, so sizeDelta is the node's full size and pos its offset
// from that centre. The cast needs a node made with CreateRect.
RectTransform* Place(GameObject* go, eng::Vector2 pos, eng::Vector2 size) {
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->anchorMin({0.5f, 0.5f});
  rt->anchorMax({0.5f, 0.5f});
  rt->sizeDelta(size);
  rt->anchoredPosition(pos);
  return rt;
}

// The name is also the label's text, so a listed cell shows it both in its path and in quotes.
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
  // The mask spans x from -200 to 200; this cell spans 500 to 700, wholly outside it.
  GameObject* next = MakeCell("NextPage", {600, 0}, mask->transform());
  // Just as far out, but a child of the root, so the mask does not clip it.
  GameObject* loose = GameObject::CreateRect("Loose", root->transform());
  Place(loose, {600, 0}, {100, 40});
  loose->AddComponent<eng::Text>()->text("Outside any mask");
  Step();

  std::string screen = ScreenText::Describe();
  EXPECT_NE(screen.find("button ListRoot/Mask/Shown \"Shown\""), std::string::npos) << screen;
  EXPECT_EQ(screen.find("NextPage"), std::string::npos) << screen;
  EXPECT_NE(screen.find("text ListRoot/Loose \"Outside any mask\""), std::string::npos) << screen;

  // The cell now spans -100 to 100 in x and -100 to 0 in y, inside the mask. No Step follows, so
  // Describe has to pick up the new position by itself.
  Place(next, {0, -50}, {200, 100});
  screen = ScreenText::Describe();
  EXPECT_NE(screen.find("button ListRoot/Mask/NextPage \"NextPage\""), std::string::npos) << screen;
}

}  // namespace

// A control without a label says what it shows: its topmost picture, or a swatch's colour.
TEST_F(ScreenTextClipTest, ButtonsWithoutALabelShowTheirPictureOrColour) {
  GameObject* root = GameObject::CreateRect("Panel");
  root->AddComponent<eng::Canvas>();
  root->AddComponent<eng::CanvasScaler>();
  eng::Sprite base("button_base");
  eng::Sprite icon("item_icon_1001");
  GameObject* item = GameObject::CreateRect("Item", root->transform());
  Place(item, {0, 0}, {100, 100});
  item->AddComponent<eng::Image>()->sprite(&base);
  item->AddComponent<eng::Button>();
  // As a child, the icon draws over the button's own image, so its sprite is the one named.
  GameObject* picture = GameObject::CreateRect("Icon", item->transform());
  Place(picture, {0, 0}, {80, 80});
  picture->AddComponent<eng::Image>()->sprite(&icon);
  GameObject* swatch = GameObject::CreateRect("Swatch", root->transform());
  Place(swatch, {200, 0}, {60, 60});
  // Half of 255 is 127.5, which has to round up to hex 80 to give #FF8000.
  swatch->AddComponent<eng::Image>()->color(eng::Color{1.f, 0.5f, 0.f, 1.f});
  swatch->AddComponent<eng::Button>();
  Step();

  const std::string screen = ScreenText::Describe();
  EXPECT_NE(screen.find("button Panel/Item \"\" (picture item_icon_1001)\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("button Panel/Swatch \"\" (colour #FF8000)\n"), std::string::npos) << screen;
}
