/*
 * Checks the classes that put characters, effects and cameras on the screen, from single
 * calculations up to loading the real sample assets. Most tests build a small object tree by hand
 * or instantiate a JSON template laid over the asset store, then step frames or call the update
 * directly and compare the result with exact numbers. Tests that read master data must load the
 * tables first, and those that fetch atlas sprites need a SpriteManager in the scene. The last
 * test sweeps the tables and the assets they name, and requires that the whole load logs no
 * warning or error.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/AccessoryCtrl.h"
#include "app/AppCamera.h"
#include "app/Blur.h"
#include "app/CharaSetup.h"
#include "app/DragonModel.h"
#include "app/EffectManager.h"
#include "app/HasShadowModel.h"
#include "app/OrthoCameraSizer.h"
#include "app/SpriteBlinkAnimation.h"
#include "app/SpriteManager.h"
#include "app/TouchRect.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Application.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/Easings.h"
#include "foundation/LocalizeTextHelper.h"
#include "foundation/ResourceLoader.h"
#include "masterdata/Accessory.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Effect.h"
#include "masterdata/MasterDataExtension.h"
#include "masterdata/Person.h"
#include "ui/SpriteCtrl.h"

namespace {

using eng::GameObject;
using eng::Transform;
using SpriteAnim::AnimationName;
using SpriteAnim::SpriteData;

class CharactersTest : public eng::test::EngineTest {
 protected:
  // The asset root is set after the base set-up, and it must be in place before a test loads
  // anything by path.
  void SetUp() override {
    EngineTest::SetUp();
    eng::AssetStore::instance().SetRoot(SCALEGROVE_SOURCE_DIR "/assets");
  }
  void LoadTables() {
    LocalizeTextHelper::Load(Language::EN);
    MasterData::MasterDataExtension::Preprocess();
  }

  // root → PosRoot → Sprite (renderer + controller), root → Shadow (scale 2), and the companions.
  Transform* MakeModel(bool companions = false) {
    // The sprite's sorting order of 10 and the shadow's scale of 2 are the base values that later
    // expectations are worked out from. Afterimages sort below 10, and a shadow on the ground has
    // scale 2.
    GameObject* root = GameObject::Create("Model");
    GameObject* pos = GameObject::Create("PosRoot", root->transform());
    GameObject* sprite = GameObject::Create("Sprite", pos->transform());
    sprite->AddComponent<eng::SpriteRenderer>()->sortingOrder(10);
    sprite->AddComponent<SpriteCtrl>();
    GameObject* shadow = GameObject::Create("Shadow", root->transform());
    shadow->AddComponent<eng::SpriteRenderer>();
    shadow->transform()->localScale({2.f, 2.f, 1.f});
    if (companions) {
      for (const char* name : {"Minion", "Carbuncle"}) {
        GameObject* c = GameObject::Create(name, root->transform());
        c->AddComponent<eng::SpriteRenderer>();
        c->AddComponent<SpriteCtrl>();
      }
    }
    return root->transform();
  }
};

// The scale is 2 * (1 - height / 300), with the factor held between 0 and 1. Height 150 gives 2 *
// 0.5 = 1, 450 would give -1 and is held at 0, and -50 stays at the full 2.
TEST_F(CharactersTest, ShadowShrinksWithHeightAndVanishesAt300) {
  Transform* root = MakeModel();
  HasShadowModel model(root);
  const struct {
    float height;
    float scale;
  } cases[] = {{150.f, 1.f}, {300.f, 0.f}, {450.f, 0.f}, {-50.f, 2.f}, {0.f, 2.f}};
  for (const auto& c : cases) {
    // The x of 3 is there to show that the shadow follows the model sideways while the height
    // changes only its size.
    model.posRootTransform()->localPosition({3.f, c.height, 0.f});
    model.OnUpdate();
    EXPECT_FLOAT_EQ(model.shadowTransform()->localScale().x, c.scale) << c.height;
    EXPECT_FLOAT_EQ(model.shadowTransform()->position().x, 3.f);
  }
}

// One update of 0.016 s falls short of 1/60 s (about 0.0167), so an afterimage appears on every
// second update. Eight updates place four and fill the ring.
TEST_F(CharactersTest, VelocityAfterimagesEverySecondBattleTickInARingOfFour) {
  Transform* root = MakeModel();
  Transform* sprite = root->Find("PosRoot/Sprite");
  Blur blur(sprite, sprite->gameObject()->GetComponent<eng::SpriteRenderer>());
  ASSERT_TRUE(blur.available());
  blur.SetBlurColor({1.f, 0.8f, 0.6f, 1.f});
  blur.StartBlur(Blur::BlurType::Velocity);
  blur.Update(0.016f);  // short of 1/60 s
  EXPECT_FALSE(blur.blurRenderer(0)->enabled());
  blur.Update(0.016f);
  EXPECT_TRUE(blur.blurRenderer(0)->enabled());
  for (int i = 0; i < 6; ++i) blur.Update(0.016f);  // four placed
  // The index names the slot to be written next, so after four images it has wrapped from 3 to 0.
  EXPECT_EQ(blur.blurIndex(), 0);
  // The newest image sorts directly below the sprite, at 10 - 1 = 9, and each older one goes one
  // lower, down to 6 for the oldest. That way newer images cover older ones.
  EXPECT_EQ(blur.blurRenderer(3)->sortingOrder(), 9);
  EXPECT_EQ(blur.blurRenderer(0)->sortingOrder(), 6);
  // By now the oldest image has lost 0.3 from each checked channel: 1.0 became 0.7 and 0.6 became
  // 0.3. It is a subtraction, since scaling by 0.7 would have left blue at 0.42.
  EXPECT_FLOAT_EQ(blur.blurRenderer(0)->color().r, 0.7f);
  EXPECT_FLOAT_EQ(blur.blurRenderer(0)->color().b, 0.3f);
  blur.Update(0.016f);
  blur.Update(0.016f);  // the fifth takes the first slot again
  EXPECT_EQ(blur.blurIndex(), 1);
  // Slot 0 held the oldest image at order 6 and now holds the newest, so its order jumps back to
  // 9.
  EXPECT_EQ(blur.blurRenderer(0)->sortingOrder(), 9);
  blur.StopBlur();
  EXPECT_FALSE(blur.blurRenderer(0)->enabled());
}

// An image is placed on every seventh update, so the four come at 7, 14, 21 and 28. After 7 + 20 =
// 27 updates the fourth is still missing and the first keeps scale 1. Growth and fading wait for
// the complete ring.
TEST_F(CharactersTest, RadialAfterimagesEverySeventhTickGrowOnlyOnceAllFourStand) {
  Transform* root = MakeModel();
  Transform* sprite = root->Find("PosRoot/Sprite");
  Blur blur(sprite, sprite->gameObject()->GetComponent<eng::SpriteRenderer>());
  blur.StartBlur(Blur::BlurType::Radial);
  for (int i = 0; i < 6; ++i) blur.Update(0.016f);
  EXPECT_FALSE(blur.blurRenderer(0)->enabled());
  blur.Update(0.016f);
  EXPECT_TRUE(blur.blurRenderer(0)->enabled());
  for (int i = 0; i < 20; ++i) blur.Update(0.016f);
  EXPECT_FALSE(blur.blurRenderer(3)->enabled());
  EXPECT_FLOAT_EQ(blur.blurRenderer(0)->transform()->localScale().x, 1.f);
  blur.Update(0.016f);  // tick 28: the fourth, and the ring starts to grow
  EXPECT_TRUE(blur.blurRenderer(3)->enabled());
  EXPECT_GT(blur.blurRenderer(0)->transform()->localScale().x, 1.f);
  EXPECT_LT(blur.blurRenderer(0)->color().a, 0.5f);
}

// The last argument of ChangeRace selects the garden (true) or the battle (false) and overrides
// the Battle mode given to the constructor. With a count of 0 the minion is hidden and the
// carbuncle idles. With 500 in battle the minion shows its heavy attack and the carbuncle is
// hidden.
TEST_F(CharactersTest, MinionFollowsTreasuresAndCarbuncleThePlaceOfTheScene) {
  LoadTables();
  DragonModel model(MakeModel(true), DragonModel::Mode::Battle, true);
  const auto race = static_cast<MasterEnum::DragonRace>(101);
  model.ChangeRace(race, 0, true);
  EXPECT_FALSE(model.rootTrans()->Find("Minion")->gameObject()->activeSelf());
  EXPECT_TRUE(model.carbuncleSpriteCtrl()->IsPlaying(AnimationName::Garden_Idle));  // not in a battle
  EXPECT_TRUE(model.spriteCtrl()->IsPlaying(AnimationName::Garden_Idle));
  model.ChangeRace(race, 500, false);  // beyond the last threshold: the last row
  EXPECT_TRUE(model.rootTrans()->Find("Minion")->gameObject()->activeSelf());
  EXPECT_TRUE(model.minionSpriteCtrl()->IsPlaying(AnimationName::Battle_HAttack));
  EXPECT_FALSE(model.rootTrans()->Find("Carbuncle")->gameObject()->activeSelf());
  model.SetVisibility(false);
  EXPECT_FALSE(model.GetVisibility());
  // A sprite data set that could not be found would be logged, so a count of 0 means each
  // requested animation had its data.
  EXPECT_EQ(log().Count("SPA Data"), 0);
}

TEST_F(CharactersTest, AccessoryShowsOnlyOnTheLocatorOfItsCategory) {
  LoadTables();
  // Accessory sprites are fetched through the SpriteManager, so it has to exist before SetData.
  GameObject::Create("System")->AddComponent<SpriteManager>();
  GameObject* acces = GameObject::Create("Acces");
  // The controller finds its renderers by these child names, so they must be spelled exactly like
  // this.
  for (const char* name : {"00", "01", "10", "11", "20", "21"}) {
    GameObject* part = GameObject::Create(name, acces->transform());
    part->AddComponent<eng::SpriteRenderer>();
    part->AddComponent<SpriteCtrl>();
  }
  AccessoryCtrl ctrl(acces->transform());
  const MasterData::Accessory* head = MasterData::Accessory::Select(MasterEnum::Accessory::Accessory_0001);
  ASSERT_NE(head, nullptr);
  ctrl.SetData(head, AccePartsPos::Head);
  eng::SpriteRenderer* r = ctrl.parts(AccePartsPos::Head).renderer(0);
  ASSERT_NE(r->sprite(), nullptr);
  SpriteData::Locator body{true, SpriteData::LocatorID::AcceBody, {0, 96}, 0.f, 0};
  // Everything is hidden first, and an update only turns a part on when the locator matches its
  // category. The body locator therefore leaves the head part off.
  ctrl.SetHide();
  ctrl.OnUpdate(body, 0.f);
  EXPECT_FALSE(r->enabled());
  SpriteData::Locator hat{true, SpriteData::LocatorID::AcceHead, {10, 176}, 30.f, 0};
  ctrl.OnUpdate(hat, 0.f);
  EXPECT_TRUE(r->enabled());
  const float halfHeight = r->sprite()->rect.height / 2.f;
  // The locator's y is in pixels. Half the sprite's height is added so that the accessory stands
  // on the locator instead of being centred on it, and the sum is divided by the pixels per unit
  // to give a local position.
  EXPECT_FLOAT_EQ(r->transform()->localPosition().y, (176.f + halfHeight) / r->sprite()->pixelsPerUnit);
}

// Remove hides the character and clears the touch action but keeps the object in the instance. A
// second Setup of the same kind wakes that object up, while another kind gets a new object and the
// old one is destroyed.
TEST_F(CharactersTest, CharaSetupReusesAHiddenCharacterAndMakesAnotherKindAnew) {
  GameObject* point = GameObject::Create("P1");
  auto* touch = point->AddComponent<TouchRect>();
  CharaSetup::Instance instance;
  int touched = 0;
  const CharaSetupInfo sizeM(
      CharaType::SizeM, {}, "npc_sunny", AnimationName::Garden_Idle, true, true, [&touched] { ++touched; }, true);
  ASSERT_TRUE(CharaSetup::Setup(sizeM, point->transform(), instance));
  GameObject* first = instance.go.get();
  EXPECT_EQ(instance.spaName(), "npc_sunny");
  EXPECT_TRUE(instance.exclamation()->activeSelf());
  // The mirroring is applied to the point and not to the character, so a reused character takes it
  // from its parent.
  EXPECT_FLOAT_EQ(point->transform()->localScale().x, -1.f);
  EXPECT_TRUE(touch->hasAction());
  CharaSetup::Remove(instance);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(touch->hasAction());
  ASSERT_TRUE(CharaSetup::Setup(sizeM, point->transform(), instance));
  EXPECT_EQ(instance.go.get(), first);
  EXPECT_TRUE(first->activeSelf());
  // The action has to be attached again on reuse, since Remove cleared it. Calling the touch
  // directly shows that the new action works and fires once.
  touch->OnTouch();
  EXPECT_EQ(touched, 1);

  const CharaSetupInfo lucky(CharaType::Lucky, {}, "npc_luckybox", AnimationName::Garden_Idle, false, false, nullptr,
                             false);
  ASSERT_TRUE(CharaSetup::Setup(lucky, point->transform(), instance));
  EXPECT_NE(instance.go.get(), first);
  EXPECT_FALSE(instance.shadow()->activeSelf());
  // The Ref is taken before the step because it can report the object as gone afterwards. The raw
  // pointer must not be used once the frame has passed.
  eng::Ref<GameObject> old(first);
  Step();
  EXPECT_FALSE(old);
  EXPECT_FALSE(CharaSetup::Setup(
      CharaSetupInfo(CharaType::None, {}, "npc_sunny", AnimationName::Garden_Idle, false, false, nullptr, false),
      point->transform(), instance));

  CharaSetup::Instance none;
  // With neither a person nor a sprite name, Setup still returns true but leaves a log line,
  // whereas a character type of None returns false.
  const CharaSetupInfo empty(CharaType::SizeM, {}, "", AnimationName::Garden_Idle, false, false, nullptr, false);
  EXPECT_TRUE(CharaSetup::Setup(empty, GameObject::Create("P2")->transform(), none));
  EXPECT_EQ(log().Count("[CharaSetup] Not specified person or spaName."), 1);
}

// A handle stays with its clone for the clone's whole life. Once the first two clones are free,
// new plays of the same effect get handles 1 and 2 again and the pool still holds two entries. A
// handle kept after its effect ended may therefore refer to a later play.
TEST_F(CharactersTest, EffectPoolReusesFinishedClonesUnderTheirHandles) {
  LoadTables();
  auto* effects = GameObject::Create("Effects")->AddComponent<EffectManager>();
  const int32_t a = effects->Play(MasterEnum::Effect::Touch, {1.f, 2.f, 0.f}, true);
  const int32_t b = effects->Play(MasterEnum::Effect::Touch, {}, false);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(effects->IsPlaying(a));
  EXPECT_EQ(effects->GetTransform(a)->position(), (eng::Vector3{1.f, 2.f, 0.f}));
  StepUntil([&] { return !effects->IsPlaying(a) && !effects->IsPlaying(b); }, 120);
  // Finishing the particles does not free the clone by itself. The manager's own update does that,
  // so one more frame is needed before the lookup returns null.
  Step();  // the per-frame pass frees them
  EXPECT_EQ(effects->FindUsedInstance(a), nullptr);
  EXPECT_EQ(effects->Play(MasterEnum::Effect::Touch), 1);
  EXPECT_EQ(effects->Play(MasterEnum::Effect::Touch), 2);
  EXPECT_EQ(effects->instancePool().size(), 2u);
  // A clone stopped without clearing can be taken again at once, even while its last particles are
  // visible.
  effects->Stop(1, false);  // stopped without clear: free, still fading
  EXPECT_EQ(effects->Play(MasterEnum::Effect::Touch), 1);
  // Another effect cannot use a Touch clone, so a new one is made with the next number.
  EXPECT_EQ(effects->Play(MasterEnum::Effect::HPHeal), 3);
  EXPECT_TRUE(effects->IsPlaying(MasterEnum::Effect::HPHeal));
  effects->DestroyAllInstances();
  // Destroying the clones does not restart the numbering, so a handle from before the clearing
  // cannot match a clone made after it.
  EXPECT_EQ(effects->Play(MasterEnum::Effect::Touch), 4);
  // 0 is the handle of a failed play, which is why real ones start at 1. Both an unknown path and
  // an effect number without a table row give it.
  EXPECT_EQ(effects->Play("Effect/Common/Missing", {}), 0);
  EXPECT_EQ(effects->Play(static_cast<MasterEnum::Effect>(99)), 0);
  EXPECT_EQ(log().Count("Effect template not found: Effect/Common/Missing"), 1);
  EXPECT_FLOAT_EQ(Easings::SineEaseOut(0.5f), 0.70710677f);
  EXPECT_FLOAT_EQ(Easings::SineEaseOut(1.f), 1.f);
}

// Each frame covers a fifth of the remaining distance to x = 10: 0 to 2, then 1.6 more to 3.6,
// then 1.28 more to 4.88. The target's y of 5 is ignored, so the camera moves on x alone.
TEST_F(CharactersTest, CameraEasesTowardItsTargetOnItsAxesAndBackToItsBase) {
  GameObject* go = GameObject::Create("Main Camera");
  go->AddComponent<eng::Camera>();
  auto* cam = go->AddComponent<AppCamera>();
  GameObject* target = GameObject::Create("Target");
  target->transform()->position({10.f, 5.f, 0.f});
  cam->Follow(target->transform(), 0.2f);
  const float xs[] = {2.f, 3.6f, 4.88f};
  for (float x : xs) {
    Step();
    EXPECT_FLOAT_EQ(go->transform()->position().x, x);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 0.f);
  }
  cam->SetBasePosition({0.f, 0.f, 0.f});
  // Without the clamp a rate of 1.5 would overshoot: from 4.88 the camera would move by -13.32 and
  // land at -8.44 instead of -4.
  cam->Follow(eng::Vector3{-4.f, 0.f, 0.f}, 1.5f);  // clamped to 1: there at once
  Step();
  EXPECT_FLOAT_EQ(go->transform()->position().x, -4.f);
  cam->Follow(target->transform(), 1.f);
  // The camera must notice that its target was destroyed and not read its transform any more. With
  // a rate of 1 the way back to the base position takes no visible easing.
  eng::Destroy(target);
  Step(2);  // the target is gone: back to the base position
  EXPECT_FLOAT_EQ(go->transform()->position().x, 0.f);
  EXPECT_EQ(cam->renderTexture()->width, 1920);
}

TEST_F(CharactersTest, RenderTargetAndOrthographicSizeFollowTheScreen) {
  eng::Application::SetPlatform("Android");
  // Both screens are scaled by 0.75: 1920 becomes 1440 and 1080 becomes 810. A width of 1081 comes
  // to 810.75 and still gives 810, so the fraction is dropped.
  const struct { int32_t w, h, targetW, targetH; } targets[] = {{1080, 1920, 810, 1440}, {1081, 1920, 810, 1440}};
  for (const auto& t : targets) {
    eng::Screen::SetResolution(t.w, t.h);
    GameObject* go = GameObject::Create("Cam");
    go->AddComponent<eng::Camera>();
    auto* cam = go->AddComponent<AppCamera>();
    EXPECT_EQ(cam->renderTexture()->width, t.targetW);
    EXPECT_EQ(cam->renderTexture()->height, t.targetH);
    EXPECT_EQ(cam->renderTexture()->depth, 24);
    // The camera is destroyed at once, not at the end of the frame, so the next round does not
    // start with two cameras alive.
    eng::DestroyImmediate(go);
  }
  eng::AssetStore::instance().Overlay("Templates/SizedCamera", R"({"$type": "GameObject", "name": "Cam",
      "components": [{"type": "Camera"}, {"type": "OrthoCameraSizer", "_baseAspectRatio": [16, 9], "_baseCameraSize": 5}]})");
  // On 1920x1440 (4:3) the base width is kept by enlarging the size: 5 * (16/9) / (4/3) = 6.667. A
  // screen wider than 16:9 keeps the size of 5 and just shows more at the sides. At exactly 16:9
  // the size is also 5, but the screen does not count as under the height ratio.
  const struct {
    int32_t w, h;
    float size;
  } sizes[] = {{1920, 1440, 6.6666665f}, {2340, 1080, 5.f}, {1920, 1080, 5.f}};
  for (const auto& s : sizes) {
    // The resolution must be set before the template is instantiated, because the size is worked
    // out then and is checked without stepping a frame.
    eng::Screen::SetResolution(s.w, s.h);
    GameObject* go = eng::Instantiate(eng::Resources::Load<GameObject>("Templates/SizedCamera"));
    EXPECT_FLOAT_EQ(go->GetComponent<eng::Camera>()->orthographicSize, s.size) << s.w << "x" << s.h;
    EXPECT_EQ(OrthoCameraSizer::IsUnderHeightRatio(), s.w == 2340);
  }
}

TEST_F(CharactersTest, CanvasesOnWideScreensMatchTheHeightAndQuadsCoverTheWholeTexture) {
  // The template's canvas names no render mode, so the camera mode checked below has to come from
  // the setter component.
  eng::AssetStore::instance().Overlay("Templates/Bound", R"({"$type": "GameObject", "name": "UI", "rect": {},
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "CanvasWorldCameraSetter"}]})");
  eng::Screen::SetResolution(2340, 1080);
  GameObject* ui = eng::Instantiate(eng::Resources::Load<GameObject>("Templates/Bound"));
  EXPECT_EQ(ui->GetComponent<eng::Canvas>()->renderMode, eng::RenderMode::ScreenSpaceCamera);
  // A match value of 1 scales the canvas by height alone. On 2340x1080 matching the width would
  // enlarge the layout beyond the screen height.
  EXPECT_FLOAT_EQ(ui->GetComponent<eng::CanvasScaler>()->matchWidthOrHeight, 1.f);

  eng::AssetStore::instance().Overlay("Templates/Quad", R"({"$type": "GameObject", "name": "Quad",
      "components": [{"type": "QuadSpriteRenderer", "_sprite": "asset:SpriteAtlas/Character#shadow"}]})");
  GameObject* quad = eng::Instantiate(eng::Resources::Load<GameObject>("Templates/Quad"));
  const eng::Mesh* mesh = quad->GetComponent<eng::MeshFilter>()->mesh();
  ASSERT_NE(mesh, nullptr);
  const eng::Texture2D* page = eng::Resources::Load<eng::SpriteAtlas>("SpriteAtlas/Character")->texture();
  // The corner lies at half the page's width and height although the sprite is just one region of
  // the atlas. The quad thus spans the whole page, centred on its origin.
  EXPECT_EQ(mesh->vertices[3], (eng::Vector3{page->width / 2.f, page->height / 2.f, 0.f}));
  // The two triangles share the edge between vertices 1 and 2 and together cover the four corners.
  EXPECT_EQ(mesh->triangles, (std::vector<int32_t>{0, 1, 2, 3, 2, 1}));
  const eng::Material* material = quad->GetComponent<eng::MeshRenderer>()->material();
  EXPECT_EQ(material->shaderName(), eng::Shader::kUnlitTransparent);
  EXPECT_EQ(material->mainTexture(), page);
}

// Twelve frames of 0.1 s make 1.2 s. The last key is at 1 s, so the curve time wraps to 0.2. The
// comparison allows a small tolerance because the time is a sum of float steps.
TEST_F(CharactersTest, BlinkCurveTimeWrapsPastItsLastKey) {
  eng::AssetStore::instance().Overlay("Templates/Blink", R"({"$type": "GameObject", "name": "Mark",
      "components": [{"type": "SpriteRenderer"},
                     {"type": "SpriteBlinkAnimation", "_blinkCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}}]})");
  SetFrameDelta(0.1);
  GameObject* go = eng::Instantiate(eng::Resources::Load<GameObject>("Templates/Blink"));
  Step(12);
  EXPECT_NEAR(go->GetComponent<SpriteBlinkAnimation>()->time(), 0.2f, 1e-4f);
  EXPECT_LT(go->GetComponent<eng::SpriteRenderer>()->color().a, 1.f);  // on its way down again
}

TEST_F(CharactersTest, SampleCharactersEffectsAndAtlasesLoadWithoutAWarning) {
  LoadTables();
  GameObject::Create("System")->AddComponent<SpriteManager>();
  // MaxNum is the end marker and not an atlas, so the loop stops before it. The cast is needed
  // because a scoped enum has no increment.
  for (SpriteAtlasID id = SpriteAtlasID::Common; id < SpriteAtlasID::MaxNum;
       id = static_cast<SpriteAtlasID>(static_cast<int32_t>(id) + 1)) {
    ASSERT_TRUE(SpriteManager::GetOrLoadAtlas(id)->hasAtlas()) << SpriteManager::AtlasPaths[static_cast<size_t>(id)];
  }
  // A plate handed out by the manager keeps its slice borders, so the window draws it sliced.
  const eng::Sprite* plate = SpriteManager::GetSprite(SpriteAtlasID::Common, "window_frame");
  ASSERT_NE(plate, nullptr);
  EXPECT_TRUE(plate->border.any());
  // Adds up how many ticks each frame is held and divides by the animation's frame rate. For
  // example, 12 ticks at a rate of 60 last 0.2 seconds.
  auto seconds = [](const SpriteData::Animation* a) {
    int32_t ticks = 0;
    for (const auto& f : a->_frames) ticks += f._holdFrames;
    return static_cast<float>(ticks) / static_cast<float>(a->_frameRate);
  };
  for (const MasterData::DragonRace& race : MasterData::DragonRace::recoards()) {
    // The None row stands for no race and has no sprites to load.
    if (race.id() == MasterEnum::DragonRace::None) continue;
    SpriteData* dragon = DragonModel::FetchSpriteData(race.id());
    ASSERT_NE(dragon, nullptr);
    ASSERT_NE(DragonModel::FetchMinionSpriteData(race.id()), nullptr);
    ASSERT_NE(SpriteManager::instance()->GetOrLoadDragonAtlas(static_cast<int32_t>(race.id())), nullptr);
    // The battle waits for these: an attack lands a few frames in, a damage is over before an attack.
    for (AnimationName attack : {AnimationName::Battle_LAttack, AnimationName::Battle_HAttack}) {
      const SpriteData::Animation* a = dragon->GetAnimation(attack);
      ASSERT_NE(a, nullptr);
      // The first frame must carry no flag, so an attack cannot hit at the moment it starts. The
      // hit has to come on the frame at index 3 or 4. Index 4 is read only when index 3 is not the
      // hit, so an attack animation needs enough frames for that.
      EXPECT_EQ(a->_frames[0]._flags, SpriteData::FrameFlag::None);
      EXPECT_EQ(a->_frames[3]._flags == SpriteData::FrameFlag::AttackHitTrigger ||
                    a->_frames[4]._flags == SpriteData::FrameFlag::AttackHitTrigger,
                true);
      // The damage animation has to be strictly shorter than both the light and the heavy attack,
      // so lengthening it or shortening an attack can break this.
      EXPECT_LT(seconds(dragon->GetAnimation(AnimationName::Battle_Damage)), seconds(a));
    }
  }
  ASSERT_NE(DragonModel::FetchCarbuncleSpriteData(), nullptr);
  for (const MasterData::Person& person : MasterData::Person::recoards()) {
    // A person without a sprite name is allowed and is skipped. A name that is filled in must lead
    // to a file.
    if (!person.SPA().empty()) {
      EXPECT_NE(ResourceLoader::Load<SpriteData>("SPA/Chara/" + person.SPA()), nullptr);
    }
  }
  // These sprites and the character templates further down are listed by path, so a renamed asset
  // has to be changed here too.
  for (const char* path : {"SPA/Chara/plc_0101", "SPA/Chara/plc_0201", "SPA/Accessory/acc_lantern_anim"}) {
    EXPECT_NE(ResourceLoader::Load<SpriteData>(path), nullptr) << path;
  }
  for (const MasterData::Effect& effect : MasterData::Effect::recoards()) {
    // Effects without a path have nothing to load. The others must carry the particle system on
    // the template's root object, since GetComponent does not search the children.
    if (effect.path().current.empty()) continue;
    auto* tpl = ResourceLoader::Load<GameObject>(effect.path().current);
    ASSERT_NE(tpl, nullptr) << effect.path().current;
    EXPECT_NE(tpl->GetComponent<eng::ParticleSystem>(), nullptr);
  }
  for (const char* path : {"CharaTemplates/Breeder", "CharaTemplates/Chara_M", "CharaTemplates/Lucky"}) {
    EXPECT_NE(ResourceLoader::Load<GameObject>(path), nullptr) << path;
  }
  // These counts cover the entire test, table loading included, so they have to stay at the end. A
  // missing asset that is merely logged and replaced would otherwise go unnoticed.
  EXPECT_EQ(log().Count(eng::LogLevel::Warning), 0);
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 0);
}

}  // namespace
