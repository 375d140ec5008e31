/*
 * Exercises cameras, particle systems, sorting layers and sprite atlases by their state, not by
 * drawn pixels. Tests that depend on time set the frame delta first and then step whole frames, so
 * that durations end exactly on a frame. Atlas documents reach the code in two ways: as AssetStore
 * overlays, which Resources::Load finds by path and which must be laid before that load, or
 * straight through SpriteAtlas::Read.
 */
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/EngineTest.h"

namespace {

using eng::GameObject;

class RenderModelsTest : public eng::test::EngineTest {};

TEST_F(RenderModelsTest, OrthographicCameraMapsScreenPixelsToWorldUnitsAndBack) {
  GameObject* go = GameObject::Create("Main Camera");
  go->tag("MainCamera");
  auto* cam = go->AddComponent<eng::Camera>();
  // Half the visible height in world units: 1080 pixels over 2 × 5 units give 108 pixels per unit.
  cam->orthographicSize = 5.f;
  go->transform()->position({1.f, 2.f, -10.f});
  ASSERT_EQ(eng::Camera::main(), cam);
  // 1920×1080: the screen's centre is the camera's position, 108 pixels per unit.
  EXPECT_EQ(cam->ScreenToWorldPoint({960.f, 540.f, 10.f}), (eng::Vector3{1.f, 2.f, 0.f}));
  // 216 pixels right is 2 units and 108 pixels down is 1, added to the camera's (1, 2). The z of
  // 10 is the distance in front of the camera, so -10 + 10 = 0.
  EXPECT_EQ(cam->ScreenToWorldPoint({960.f + 216.f, 540.f - 108.f, 10.f}), (eng::Vector3{3.f, 1.f, 0.f}));
  EXPECT_EQ(cam->WorldToScreenPoint({3.f, 1.f, 0.f}), (eng::Vector3{1176.f, 432.f, 10.f}));
  eng::TouchFinger finger;
  finger.screenPosition = {960.f, 540.f};
  EXPECT_EQ(finger.GetWorldPosition(10.f), (eng::Vector3{1.f, 2.f, 0.f}));
  cam->enabled(false);
  EXPECT_EQ(eng::Camera::main(), nullptr);
}

TEST_F(RenderModelsTest, CullingMaskAndRenderCount) {
  auto* cam = GameObject::Create("Cam")->AddComponent<eng::Camera>();
  cam->cullingMask &= ~(1 << 5);
  // Culls is true for a layer whose bit is set in the mask, so true means included, not left out.
  EXPECT_FALSE(cam->Culls(5));
  EXPECT_TRUE(cam->Culls(0));
  Step(2);
  EXPECT_EQ(cam->renderCount(), 2);
}

TEST_F(RenderModelsTest, ParticleSystemEmitsForItsDurationThenItsParticlesRunOut) {
  SetFrameDelta(0.25);
  GameObject* go = GameObject::Create("Fx");
  auto* ps = go->AddComponent<eng::ParticleSystem>();  // plays on awake
  ps->duration = 0.5f;
  ps->startLifetime = 0.5f;
  auto* child = GameObject::Create("Sub", go->transform())->AddComponent<eng::ParticleSystem>();
  // Longer than the 1 s stepped below, so the child outlasts its parent.
  child->duration = 2.f;
  EXPECT_TRUE(ps->isPlaying());
  Step(2);  // 0.5 s: emission over, particles live on
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive(false));
  // At 1 s the last particles, emitted by 0.5 s, have used up their 0.5 s lifetime.
  Step(2);
  EXPECT_FALSE(ps->IsAlive(false));
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive(true));  // the child still emits
  // The first argument takes the children along, and clearing drops their particles without
  // waiting for a step.
  ps->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps->IsAlive(true));
}

TEST_F(RenderModelsTest, StopWithoutClearLetsParticlesFadeAndUnscaledSystemsIgnoreTimeScale) {
  SetFrameDelta(0.25);
  auto* ps = GameObject::Create("Fx")->AddComponent<eng::ParticleSystem>();
  ps->loop = true;
  ps->startLifetime = 0.5f;
  ps->useUnscaledTime = true;
  eng::Time::timeScale(0.f);
  Step(1);
  EXPECT_FLOAT_EQ(ps->time(), 0.25f);
  ps->Stop(true, eng::ParticleSystemStopBehavior::StopEmitting);
  // An explicit stop ends isPlaying at once; when emission merely ran its duration, isPlaying held
  // until the particles were gone.
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());
  Step(2);
  EXPECT_FALSE(ps->IsAlive());
  ps->Play();
  ps->time(0.f);
  EXPECT_TRUE(ps->isEmitting());
}

TEST_F(RenderModelsTest, AtlasSpritesKnowTheirPageAndDocumentsReferToThem) {
  auto& store = eng::AssetStore::instance();
  store.Overlay("SpriteAtlas/Test", R"({"$type": "SpriteAtlas", "textureSize": [256, 128], "sprites": [
      {"name": "a", "rect": [0, 0, 64, 32], "pixelsPerUnit": 100}]})");
  store.Overlay("SpriteAtlas/Auto",
                R"({"$type": "SpriteAtlas", "sprites": [{"name": "b", "rect": [10, 20, 30, 40]}]})");
  store.Overlay("Templates/Thing", R"({"$type": "GameObject", "name": "Thing", "components": [
      {"type": "SpriteRenderer", "sprite": "asset:SpriteAtlas/Test#a", "sortingLayerID": 2, "sortingOrder": 3}]})");
  auto* atlas = eng::Resources::Load<eng::SpriteAtlas>("SpriteAtlas/Test");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->GetSprite("a")->texture->width, 256);
  auto* autoAtlas = eng::Resources::Load<eng::SpriteAtlas>("SpriteAtlas/Auto");
  ASSERT_NE(autoAtlas, nullptr);
  // With no textureSize the page reaches to the far corner of its sprite's rect: 10 + 30 = 40
  // wide, 20 + 40 = 60 high.
  EXPECT_EQ(autoAtlas->texture()->width, 40);
  EXPECT_EQ(autoAtlas->texture()->height, 60);
  auto* tpl = eng::Resources::Load<GameObject>("Templates/Thing");
  ASSERT_NE(tpl, nullptr);
  auto* sr = eng::Instantiate(tpl)->GetComponent<eng::SpriteRenderer>();
  // The part after # picks the sprite by name, and the reference resolves to the same sprite the
  // loaded atlas gives.
  EXPECT_EQ(sr->sprite(), atlas->GetSprite("a"));
  EXPECT_EQ(sr->sortingLayerName(), "Object");
  EXPECT_EQ(eng::SortingLayer::NameToID("Effect"), 3);
  EXPECT_EQ(eng::SortingLayer::IDToName(7), "");
}

TEST_F(RenderModelsTest, AtlasSpritesCarryTheirSliceBordersAndABadBorderIsRefused) {
  struct Case {
    const char* border;  // the sprite's "border" field, none when empty
    bool read;
  };
  // Borders are left, bottom, right, top on a 64×32 sprite. 32 + 32 just fills the width and is
  // read, while 40 + 30 = 70 is too wide and 20 + 20 = 40 too high; a missing number, a negative
  // one or a string is refused too.
  const Case cases[] = {
      {"", true},
      {R"(, "border": [8, 4, 12, 6])", true},
      {R"(, "border": [32, 0, 32, 0])", true},
      {R"(, "border": [8, 4, 12])", false},
      {R"(, "border": [8, -1, 12, 6])", false},
      {R"(, "border": [40, 0, 30, 0])", false},
      {R"(, "border": [0, 20, 0, 20])", false},
      {R"(, "border": "8")", false},
  };
  for (const Case& c : cases) {
    const auto document = nlohmann::json::parse(
        std::string(R"({"sprites": [{"name": "plate", "rect": [0, 0, 64, 32])") + c.border + "}]}");
    eng::SpriteAtlas atlas;
    std::string error;
    ASSERT_EQ(atlas.Read(document, error), c.read) << c.border;
    if (!c.read) {
      EXPECT_NE(error.find("border"), std::string::npos) << error;
      continue;
    }
    const eng::SpriteBorder& b = atlas.GetSprite("plate")->border;
    EXPECT_EQ(b.any(), *c.border != '\0') << c.border;
  }
  std::string error;
  eng::SpriteAtlas atlas;
  ASSERT_TRUE(atlas.Read(nlohmann::json::parse(R"({"sprites": [{"name": "p", "rect": [0, 0, 64, 32],
      "border": [8, 4, 12, 6]}]})"),
                         error));
  const eng::SpriteBorder& b = atlas.GetSprite("p")->border;
  // Four different values, so that two swapped edges would show.
  EXPECT_EQ((std::array<float, 4>{b.left, b.bottom, b.right, b.top}), (std::array<float, 4>{8, 4, 12, 6}));
}

}  // namespace
