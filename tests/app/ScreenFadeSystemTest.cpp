/*
 * Checks the screen fades through their status, the values of the overlay that draws them and the
 * input lock. A fade-out covers the screen through a fill image, a coloured raw image or a post
 * effect, and the fade-in goes through the module that is current. Zero durations are checked
 * right after the call, and longer ones by stepping frames.
 */
#include <gtest/gtest.h>

#include "app/PostEffectFade.h"
#include "app/ScreenFadeModules.h"
#include "app/ScreenFadeSystem.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "foundation/Utility.h"
#include "ui/UiTestFixture.h"

namespace {

using Status = ScreenFadeSystem::Status;
using Type = ScreenFadeSystem::FadeType;

// Awaits a fade-in from a coroutine, so a test can see when the wait ends.
class Waiter : public eng::Behaviour {
 public:
  bool done = false;
  eng::Routine CoIn() {
    co_await ScreenFadeSystem::CoFadeIN(0.5f);
    done = true;
  }
};

class ScreenFadeSystemTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeSystem();
    fade = ScreenFadeSystem::instance();
    // The fill image shows its progress as fillAmount, the raw image as the alpha of its colour.
    image = Find("_System/ScreenFade/FadeCanvas/Image")->GetComponent<eng::Image>();
    raw = Find("_System/ScreenFade/FadeCanvas/RawImage")->GetComponent<eng::RawImage>();
  }
  ScreenFadeSystem* fade = nullptr;
  eng::Image* image = nullptr;
  eng::RawImage* raw = nullptr;
};

TEST_F(ScreenFadeSystemTest, ZeroDurationCoversAndUncoversWithinTheCallAndHoldsTheInputLock) {
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.f);
  ScreenFadeSystem::ImageOUT(0.f);
  EXPECT_EQ(ScreenFadeSystem::status(), Status::FadeOUT_Completely);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);
  EXPECT_FALSE(InputEnabled());
  // Already out: a second fade-out changes nothing (no flash).
  ScreenFadeSystem::ImageOUT(1.f);
  EXPECT_EQ(ScreenFadeSystem::status(), Status::FadeOUT_Completely);
  ScreenFadeSystem::IN(0.f);
  EXPECT_EQ(ScreenFadeSystem::status(), Status::FadeIN_Completely);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.f);
  EXPECT_TRUE(InputEnabled());
  EXPECT_EQ(fade->currentFade(), nullptr);
}

TEST_F(ScreenFadeSystemTest, FadesRunOnUnscaledTimeAndAFadeInReversesARunningFadeOut) {
  // With game time stopped, progress can come from unscaled time alone.
  eng::Time::timeScale(0.f);
  ScreenFadeSystem::ImageOUT(0.5f);
  // A quarter of a second into a half-second fade gives a fill of about 0.5.
  Step(15);  // a quarter of a second
  EXPECT_EQ(ScreenFadeSystem::status(), Status::FadeOUT_Now);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 0.05f);
  ScreenFadeSystem::IN(0.5f);
  EXPECT_EQ(ScreenFadeSystem::status(), Status::FadeIN_Now);
  // The fade-in begins at full cover, not at the 0.5 reached so far.
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);  // from its start
  // Input is back as soon as the fade-in starts, not when it ends.
  EXPECT_TRUE(InputEnabled());
  auto* waiter = eng::GameObject::Create("Waiter")->AddComponent<Waiter>();
  waiter->StartCoroutine(waiter->CoIn());  // a running fade-in is only waited for
  // The fade-in already running lasts 0.5 s, so 0.55 s is enough for the waiter to finish with it.
  StepSeconds(0.55);
  EXPECT_TRUE(waiter->done);
  EXPECT_EQ(ScreenFadeSystem::status(), Status::FadeIN_Completely);
  // The time scale is global, so it is restored for the tests that follow.
  eng::Time::timeScale(1.f);
}

TEST_F(ScreenFadeSystemTest, ModuleChoiceAfterColourAndImageFades) {
  ScreenFadeSystem::ColorOUT(eng::Color::white(), 0.f);
  EXPECT_EQ(fade->currentFade()->fadeType(), Type::ColorAlpha);
  EXPECT_TRUE(raw->enabled());
  EXPECT_FLOAT_EQ(raw->color().a, 1.f);
  // The colour module stays current after a fade-out, so the fade-in uses it.
  ScreenFadeSystem::IN(0.f);
  EXPECT_FLOAT_EQ(raw->color().a, 0.f);
  // After a completed fade-in no module is current: the next fade-out uses the fill image.
  EXPECT_EQ(fade->currentFade(), nullptr);
  ScreenFadeSystem::ImageOUT(0.f);
  EXPECT_EQ(fade->currentFade()->fadeType(), Type::FillImage);
  ScreenFadeSystem::IN(0.f);
  // From a covered colour overlay to an image fade-out: the overlay is cleared first.
  ScreenFadeSystem::ColorOUT(eng::Color::black(), 0.f);
  // Switching modules while the colour covers the screen must reset its alpha, or the overlay
  // would stay above the new fade.
  fade->SetFadeType(Type::FillImage, true);
  EXPECT_FLOAT_EQ(raw->color().a, 0.f);
  fade->SetFadeType(static_cast<Type>(7), true);  // unknown: unchanged
  EXPECT_EQ(fade->currentFade()->fadeType(), Type::FillImage);
}

// Pass 0 belongs to the fade-out and pass 1 to the fade-in. The effect is enabled while it is
// needed and switched off once the screen is clear.
TEST_F(ScreenFadeSystemTest, PatternFadeDrivesThePostEffect) {
  PostEffectFade* post = PostEffectFade::instance();
  ASSERT_NE(post, nullptr);
  EXPECT_FALSE(post->enabled());
  ScreenFadeSystem::PaternOUT(0.5f);
  EXPECT_TRUE(post->enabled());
  EXPECT_EQ(post->pass(), 0);
  Step(15);
  EXPECT_NEAR(post->threshould(), 0.5f, 0.05f);
  // Called half-way through the fade-out: the zero-length fade-in ends it within the call, and the
  // pass can still be read afterwards.
  ScreenFadeSystem::IN(0.f);
  EXPECT_EQ(post->pass(), 1);
  EXPECT_FALSE(post->enabled());
}

}  // namespace
