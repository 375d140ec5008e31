/*
 * Checks small helpers for lists, strings, linked lists, integer vectors and sprite images. The
 * shuffle tests depend on the engine's global random state, so they seed it first and then compare
 * results or the state itself. The image tests use the engine fixture because they create game
 * objects.
 */
#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "app/ImageExtension.h"
#include "app/SpriteExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/random/Random.h"
#include "engine/test/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/LinkedListExtension.h"
#include "foundation/ListExtension.h"
#include "foundation/StringExtension.h"
#include "foundation/Utility.h"
#include "foundation/Vec2i.h"

namespace {

class ExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetConsole(false); }
  void TearDown() override { eng::ResetProcessStatics(); }
};

TEST_F(ExtensionTest, ShuffleDrawsOncePerPositionInOrder) {
  std::vector<int> list = {0, 1, 2, 3, 4, 5};
  eng::Random::InitState(8);
  ListExtension::Shuffle(list, 1, 4);
  // The same draws by hand: j from [1, 5) for i = 1..4.
  std::vector<int> expected = {0, 1, 2, 3, 4, 5};
  eng::Random::InitState(8);
  // Each partner comes from the whole section, not just from the positions still to be visited.
  // Narrowing that range or changing the number of draws would alter the result for a given seed.
  for (int i = 1; i < 5; ++i) std::swap(expected[i], expected[eng::Random::Range(1, 5)]);
  EXPECT_EQ(list, expected);
  EXPECT_EQ(list.front(), 0);
  EXPECT_EQ(list.back(), 5);
}

TEST_F(ExtensionTest, ShuffleEdgeCases) {
  std::vector<int> one = {7, 8};
  eng::Random::InitState(1);
  eng::Random::State before = eng::Random::state();
  // The draw is made even though position 1 can only swap with itself. Skipping it would shift all
  // later draws of a seeded sequence.
  ListExtension::Shuffle(one, 1, 1);  // one draw, no change
  EXPECT_EQ(one, (std::vector<int>{7, 8}));
  EXPECT_NE(eng::Random::state(), before);

  before = eng::Random::state();
  // Leaving out the count means up to the end; starting at the size leaves no positions, so
  // nothing is drawn.
  ListExtension::Shuffle(one, 2);  // "to the end" is empty
  ListExtension::Shuffle(one, 0, 0);
  EXPECT_EQ(eng::Random::state(), before);

  eng::LogCapture capture;
  // Start 1 with count 5 runs past a list of two, and a negative start is also refused. Each logs
  // an error before touching the list or the random state.
  ListExtension::Shuffle(one, 1, 5);
  ListExtension::Shuffle(one, -1, 2);
  EXPECT_EQ(one, (std::vector<int>{7, 8}));
  EXPECT_EQ(eng::Random::state(), before);
  EXPECT_EQ(capture.Count(eng::LogLevel::Error), 2);
}

TEST_F(ExtensionTest, StringsListsAndValues) {
  EXPECT_TRUE(StringExtension::IsNullOrWhiteSpace(std::optional<std::string>()));
  EXPECT_TRUE(StringExtension::IsNullOrWhiteSpace(std::string()));
  // Spaces count as content here, unlike an absent or empty string.
  EXPECT_FALSE(StringExtension::IsNullOrWhiteSpace(std::string("  ")));
  EXPECT_EQ(StringExtension::CalcLineNum(""), 1);
  // The result is the number of newlines plus one, so a trailing newline adds an empty last line.
  EXPECT_EQ(StringExtension::CalcLineNum("a\nb\n"), 3);

  const std::list<int> list = {4, 5, 6};
  EXPECT_EQ(LinkedListExtension::At(list, 0), 4);
  EXPECT_EQ(LinkedListExtension::At(list, 2), 6);
  // An index past the end gives the element type's default value, 0 or an empty string.
  EXPECT_EQ(LinkedListExtension::At(list, 3), 0);
  EXPECT_EQ(LinkedListExtension::At(std::list<std::string>{}, 0), "");

  EXPECT_EQ(Vec2i::zero, (Vec2i{0, 0}));
  EXPECT_NE((Vec2i{1, 2}), Vec2i::zero);
}

class ImageExtensionTest : public eng::test::EngineTest {};

TEST_F(ImageExtensionTest, SpriteSwapsTakeTheSpritesNativeSize) {
  eng::Sprite wide("wide", {0, 0, 64, 16}, {0.5f, 0.5f}, 32.f);
  eng::Sprite tall("tall", {0, 0, 8, 40});
  EXPECT_FLOAT_EQ(SpriteExtension::GetUnitPerPixel(wide), 1.f / 32.f);
  // No pixels-per-unit value was given for this sprite, so the default of 100 applies.
  EXPECT_FLOAT_EQ(SpriteExtension::GetUnitPerPixel(tall), 0.01f);

  auto* image = eng::GameObject::CreateRect("Picture")->AddComponent<eng::Image>();
  ImageExtension::SetSpriteAndAdjustSize(image, &wide);
  EXPECT_EQ(image->sprite(), &wide);
  // The size is the sprite's rect in pixels; its 32 pixels per unit doesn't scale it.
  EXPECT_EQ(image->rectTransform()->sizeDelta(), eng::Vector2(64.f, 16.f));
  Utility::SetSpriteAndAdjustSize(image, &tall);
  EXPECT_EQ(image->sprite(), &tall);
  EXPECT_EQ(image->rectTransform()->sizeDelta(), eng::Vector2(8.f, 40.f));
}

}  // namespace
