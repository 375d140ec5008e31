/*
 * Plays sprite animations at two levels and checks which frame shows. The first group drives an
 * AnimationDriver directly with animations built in memory and reads the frame index after updates
 * of a chosen length. The second puts a SpriteCtrl beside a SpriteRenderer and feeds it data
 * loaded from JSON, which has to be overlaid on the asset store before the load. There, Play
 * changes the renderer's sprite and the transform's local position, and the tests read both back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/EngineTest.h"
#include "foundation/SpriteAnim/AnimationDriver.h"
#include "foundation/SpriteAnim/SpriteData.h"
#include "ui/SpriteCtrl.h"

namespace {

using SpriteAnim::AnimationDriver;
using SpriteAnim::AnimationName;
using SpriteAnim::AnimationState;
using SpriteAnim::SpriteData;

// Each entry in holds makes one frame. The default rate of 10 makes a hold tick last 0.1 s, the
// step that Indices uses, so one call to Tick there is one hold tick. The driver tests hand Play
// the address of the result, so they keep it in a local for as long as the driver ticks.
SpriteData::Animation MakeAnimation(SpriteData::WrapMode wrap, std::vector<int32_t> holds, int32_t frameRate = 10,
                                    int32_t loopCount = 0, int32_t restart = 0) {
  SpriteData::Animation a;
  a.animationName = AnimationName::Battle_Idle;
  a._wrapMode = wrap;
  a._frameRate = frameRate;
  a._loopCount = loopCount;
  a._loopRestartFrame = restart;
  for (int32_t h : holds) {
    SpriteData::Frame f;
    f._holdFrames = h;
    a._frames.push_back(f);
  }
  return a;
}

// The frame index after each of `ticks` updates of exactly one hold tick.
std::vector<int32_t> Indices(AnimationDriver& d, int ticks) {
  std::vector<int32_t> out;
  for (int i = 0; i < ticks; ++i) {
    d.Tick(0.1f);
    out.push_back(d.curFrameIndex());
  }
  return out;
}

// At 10 frames a second a tick falls due after 0.1 s. Three updates of 0.03 s gather only 0.09 s,
// so the index has to stay at 0 until the fourth.
TEST(AnimationDriverTest, HoldTicksGatherTimeAndPassAtMostOnePerUpdate) {
  auto a = MakeAnimation(SpriteData::WrapMode::Loop, {1, 1, 1, 1});
  AnimationDriver d;
  d.Play(&a, 1.f);
  for (int i = 0; i < 3; ++i) d.Tick(0.03f);
  EXPECT_EQ(d.curFrameIndex(), 0);
  d.Tick(0.03f);  // 0.12 s gathered: one tick, 0.02 s carried over
  EXPECT_EQ(d.curFrameIndex(), 1);
  d.Tick(0.09f);  // with the 0.02 s carried over
  EXPECT_EQ(d.curFrameIndex(), 2);

  // At 15 frames a second a tick lasts about 0.067 s, so an update of 1 s gathers about 15 of them
  // and still moves the index by one. The two empty updates then spend one each: 1, 2, 3. Five
  // frames keep index 3 short of the loop's end.
  auto slow = MakeAnimation(SpriteData::WrapMode::Loop, {1, 1, 1, 1, 1}, 15);
  d.Play(&slow, 1.f);
  d.Tick(1.f);
  EXPECT_EQ(d.curFrameIndex(), 1);
  d.Tick(0.f);
  d.Tick(0.f);
  EXPECT_EQ(d.curFrameIndex(), 3);  // the carried time is spent one tick per update
}

// One row of the table below. The length of indices also sets how many 0.1 s updates are run, and
// endState is compared after the last of them.
struct ClockCase {
  const char* name;
  SpriteData::WrapMode wrap;
  std::vector<int32_t> holds;
  int32_t loopCount;
  int32_t restart;
  std::vector<int32_t> indices;
  AnimationState endState;
};

TEST(AnimationDriverTest, WrapModesStepThroughTheirFrames) {
  using W = SpriteData::WrapMode;
  // In "loop twice from 1" the second pass ends on the restart frame, 1, and stays there, while
  // "once" stays on its last frame, 2. A restart of 9 among three frames lands on the last one,
  // and -1 lands on 0. In the long ping-pong the last frame is seen after five updates, the 2nd to
  // the 6th, against one for a hold of 1: both fit twice the hold less one.
  const std::vector<ClockCase> cases = {
      {"once", W::Once, {1, 1, 1}, 0, 0, {1, 2, 2}, AnimationState::End},
      {"loop twice from 1", W::Loop, {1, 1, 1}, 2, 1, {1, 2, 1, 2, 1, 1}, AnimationState::End},
      {"loop restart beyond the end", W::Loop, {1, 1, 1}, 0, 9, {1, 2, 2, 2}, AnimationState::Play},
      {"loop restart below 0", W::Loop, {1, 1, 1}, 0, -1, {1, 2, 0, 1}, AnimationState::Play},
      {"ping-pong", W::PingPong, {1, 1, 1}, 0, 0, {1, 2, 1, 0, 1, 2, 1}, AnimationState::Play},
      {"ping-pong long last frame", W::PingPong, {1, 1, 3}, 0, 0, {1, 2, 2, 2, 2, 2, 1}, AnimationState::Play},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto a = MakeAnimation(c.wrap, c.holds, 10, c.loopCount, c.restart);
    // A fresh driver for each row keeps the loop count and carried time of one row out of the
    // next.
    AnimationDriver d;
    d.Play(&a, 1.f);
    EXPECT_EQ(Indices(d, static_cast<int>(c.indices.size())), c.indices);
    EXPECT_EQ(d.state(), c.endState);
  }
  auto pp = MakeAnimation(W::PingPong, {1, 1, 1});
  AnimationDriver d;
  d.Play(&pp, 1.f);
  // The indices are 1, 2, 1, 0, 1. Each turn counts as a loop, so one trip there and back gives 2.
  Indices(d, 5);  // turns at 2 and at 0
  EXPECT_EQ(d.loopCount(), 2);
}

TEST(AnimationDriverTest, PauseHoldsAndAnAnimationThatCannotPlayEndsAtOnce) {
  auto a = MakeAnimation(SpriteData::WrapMode::Loop, {1, 1});
  AnimationDriver d;
  EXPECT_EQ(d.state(), AnimationState::Play);  // a new driver plays nothing
  d.Play(&a, 1.f);
  d.Pause();
  d.Tick(0.1f);
  EXPECT_EQ(d.curFrameIndex(), 0);
  d.Resume();
  d.Tick(0.1f);
  EXPECT_EQ(d.curFrameIndex(), 1);
  // Playing null is a legal call that ends at once and leaves no current frame. A new driver
  // reports Play with nothing set, so that state alone does not prove there is an animation.
  d.Play(nullptr, 1.f);
  EXPECT_EQ(d.state(), AnimationState::End);
  SpriteData::Frame f;
  EXPECT_FALSE(d.GetCurrentFrame(f));
}

// Builds one object with a renderer and a SpriteCtrl, its data already set. The sprite is 32 by 64
// pixels at 100 pixels a unit, so 0.32 by 0.64 units; the expected positions rest on these
// numbers. The failed assertion at the end of SetUp would keep the test body from running on a
// control without data.
class SpriteCtrlTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& store = eng::AssetStore::instance();
    store.Overlay("SpriteAtlas/T", R"({"$type": "SpriteAtlas", "sprites": [
        {"name": "tall", "rect": [0, 0, 32, 64], "pixelsPerUnit": 100}]})");
    // The attack animation gives no _wrapMode and is expected to play once. Of the two locators in
    // the idle frame one is disabled, and the lookup test needs both kinds.
    store.Overlay("SPA/T", R"({"$type": "SpriteAnim.SpriteData",
        "_anim_Battle_Idle": {"_frameRate": 10, "_wrapMode": 1, "_frames": [
          {"_holdFrames": 1, "_sprite": "SpriteAtlas/T#tall", "_offset": [10, 0], "_anchorPos": 1,
           "_locators": [{"_enabled": false, "_locatorID": 3, "_offset": [5, 5]},
                         {"_enabled": true, "_locatorID": 0, "_offset": [7, 8], "_rotation": 30}]}]},
        "_anim_Battle_LAttack": {"_frameRate": 10, "_frames": [{"_holdFrames": 1}, {"_holdFrames": 1, "_flags": 1}]}})");
    go = eng::GameObject::Create("Sprite");
    renderer = go->AddComponent<eng::SpriteRenderer>();
    ctrl = go->AddComponent<SpriteCtrl>();
    ctrl->SetData(eng::Resources::Load<SpriteData>("SPA/T"));
    ASSERT_NE(ctrl->data(), nullptr);
  }
  eng::GameObject* go = nullptr;
  eng::SpriteRenderer* renderer = nullptr;
  SpriteCtrl* ctrl = nullptr;
};

// The offset of 10 pixels is 0.1 units, so x is 1 + 0.1. The y of 0.32 is half the sprite's height
// of 0.64, which puts its bottom edge at 0.
TEST_F(SpriteCtrlTest, MiddleButtomFrameStandsOnItsBottomEdgeAndFollowsTheFlip) {
  ctrl->Play(AnimationName::Battle_Idle, eng::Vector2{1.f, 0.f});
  EXPECT_EQ(renderer->sprite()->name(), "tall");
  eng::Vector3 p = go->transform()->localPosition();
  EXPECT_FLOAT_EQ(p.x, 1.1f);
  EXPECT_FLOAT_EQ(p.y, 0.32f);
  // The flip is set before Play, which places the frame. Without a position argument the base is
  // 0, and the mirrored offset gives -0.1, while y is unchanged.
  renderer->flipX = true;
  ctrl->Play(AnimationName::Battle_Idle);
  p = go->transform()->localPosition();
  EXPECT_FLOAT_EQ(p.x, -0.1f);
  EXPECT_FLOAT_EQ(p.y, 0.32f);
  EXPECT_FLOAT_EQ(ctrl->currentUnitPerPixel(), 0.01f);
}

TEST_F(SpriteCtrlTest, LocatorsSkipDisabledOnesAndAttackFramesAreFlagged) {
  ctrl->Play(AnimationName::Battle_Idle);
  SpriteData::Locator l;
  // A lookup that finds no enabled locator returns false and leaves a zero offset in the result,
  // not the (5, 5) of the disabled entry.
  EXPECT_FALSE(ctrl->GetCurrentFrameLocator(SpriteData::LocatorID::AcceHead, l));
  EXPECT_EQ(l._offset, eng::Vector2{});
  ASSERT_TRUE(ctrl->GetCurrentFrameLocator(SpriteData::LocatorID::RodAttach, l));
  EXPECT_FLOAT_EQ(l._rotation, 30.f);
  // Only the second frame carries _flags 1, so the hit shows after one hold tick. One more tick
  // runs past the last frame and ends the animation.
  ctrl->Play(AnimationName::Battle_LAttack);
  EXPECT_FALSE(ctrl->IsAttackHitFrame());
  EXPECT_TRUE(ctrl->IsPlayingOnceAnim());
  Step(6);  // 0.1 s at 60 fps
  EXPECT_TRUE(ctrl->IsAttackHitFrame());
  Step(6);
  EXPECT_FALSE(ctrl->IsPlaying());
}

TEST_F(SpriteCtrlTest, TintIsKeptApartFromTheColour) {
  EXPECT_EQ(renderer->HasPropertyBlock(), false);
  // SetColor reaches the renderer's own colour, while the tint is read back through
  // DefaultRenderer. Half grey therefore has to leave the red as it was.
  ctrl->SetColor({1, 0, 0, 1});
  ctrl->SetTintColor({0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(renderer->color(), (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(dynamic_cast<SpriteCtrl::DefaultRenderer*>(ctrl->spriteRenderer())->GetTintColor(),
            (eng::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(SpriteCtrlTest, BadAnimationDataWarnsNamingTheAssetAndPlaysNothing) {
  auto& store = eng::AssetStore::instance();
  // Five faults give the five warnings counted below: no frames, a frame rate of 0, a negative
  // hold, a missing sprite and an unknown locator ID. The first three make their animation
  // unusable, so it reads back as null. The last two only cost Garden_Idle its sprite and its
  // locator.
  store.Overlay("SPA/Bad", R"({"$type": "SpriteAnim.SpriteData",
      "_anim_Battle_Idle": {"_frames": []},
      "_anim_Battle_Win": {"_frameRate": 0, "_frames": [{"_holdFrames": 1}]},
      "_anim_Battle_Dead": {"_frames": [{"_holdFrames": -1}]},
      "_anim_Garden_Idle": {"_frames": [{"_holdFrames": 1, "_sprite": "SpriteAtlas/T#missing",
                                         "_locators": [{"_enabled": true, "_locatorID": 40}]}]}})");
  auto* bad = eng::Resources::Load<SpriteData>("SPA/Bad");
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(log().Count("SPA/Bad"), 5);
  EXPECT_EQ(bad->GetAnimation(AnimationName::Battle_Idle), nullptr);
  EXPECT_EQ(bad->GetAnimation(AnimationName::Battle_Win), nullptr);
  EXPECT_EQ(bad->GetAnimation(AnimationName::Battle_Dead), nullptr);
  EXPECT_EQ(bad->GetAnimation(static_cast<AnimationName>(99)), nullptr);
  const SpriteData::Animation* idle = bad->GetAnimation(AnimationName::Garden_Idle);
  ASSERT_NE(idle, nullptr);
  EXPECT_TRUE(idle->_frames[0]._locators.empty());
  // Playing from the good data first puts "tall" on the renderer, so the check after the failed
  // Play can tell a kept picture from an empty one.
  ctrl->Play(AnimationName::Battle_Idle);
  ctrl->SetData(bad);
  ctrl->Play(AnimationName::Battle_Win);
  EXPECT_FALSE(ctrl->IsPlaying());
  EXPECT_EQ(renderer->sprite()->name(), "tall");  // the previous picture stays
  // This animation does play, and its frame has no sprite, so the renderer is cleared. That
  // differs from an animation that cannot play, which leaves the renderer alone.
  ctrl->Play(AnimationName::Garden_Idle);
  EXPECT_EQ(renderer->sprite(), nullptr);
  // A number where the frame list belongs makes the whole asset fail to load, unlike the single
  // bad entries above.
  store.Overlay("SPA/Broken", R"({"$type": "SpriteAnim.SpriteData", "_anim_Battle_Idle": {"_frames": 3}})");
  EXPECT_EQ(eng::Resources::Load<SpriteData>("SPA/Broken"), nullptr);
}

// MaxNum is what the name reads when no animation has been played, and units per pixel fall back
// to 1. The update has to be harmless without data too.
TEST_F(SpriteCtrlTest, WithoutDataNothingPlays) {
  auto* other = eng::GameObject::Create("Other");
  other->AddComponent<eng::SpriteRenderer>();
  auto* bare = other->AddComponent<SpriteCtrl>();
  bare->Play(AnimationName::Battle_Idle);
  EXPECT_EQ(bare->GetPlayedAnimationName(), AnimationName::MaxNum);
  bare->UpdateAnimation(1.f);
  EXPECT_FLOAT_EQ(bare->currentUnitPerPixel(), 1.f);
}

}  // namespace
