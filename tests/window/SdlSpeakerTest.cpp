/*
 * Mixes real clips through SdlSpeaker on SDL's dummy audio driver, then runs a window whose driver
 * name does not exist. AudioDriver sets SDL's variable for as long as it lives, so it has to exist
 * before any audio starts. The speaker tests judge sound by the peak of the mixed samples, and the
 * window test by what is logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/test/EngineTest.h"
#include "frontend/window/SdlSpeaker.h"
#include "window/WindowTestFixture.h"

namespace {

// SDL picks its audio driver from this variable when its audio starts.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    // Copied into a string, because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    // A variable that was not set before is removed again, not left empty.
    if (old_) {
      setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> old_;
};

// Largest distance from zero, so negative swings count too; 0 for no samples.
float Peak(const std::vector<float>& samples) {
  float peak = 0.f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

class SdlSpeakerTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::AssetStore::instance().SetRoot(SCALEGROVE_SOURCE_DIR "/assets");
    ASSERT_EQ(speaker_.Open(), "");
  }

  // Declared before speaker_, so the variable is set before the speaker is built and restored only
  // after it is destroyed.
  AudioDriver driver_{"dummy"};
  SdlSpeaker speaker_;
};

TEST_F(SdlSpeakerTest, TheSampleClipsDecodeToTheLengthTheModelPlaysThem) {
  for (const char* path : {"Audio/SE/se_decide", "Audio/SE/se_dragon_voice3_2", "Audio/BGM/battle_win_intro"}) {
    const auto clip = eng::AudioClip::Load(path);
    ASSERT_TRUE(clip) << path;
    const std::vector<float>& samples = speaker_.Samples(*clip);
    // Two samples of slack leave room for rounding in resampling and in the length.
    EXPECT_NEAR(static_cast<double>(samples.size()), clip->length() * speaker_.rate(), 2.0) << path;
    // A decode of the right length but silent would fail here.
    EXPECT_GT(Peak(samples), 0.3f) << path;
  }
}

TEST_F(SdlSpeakerTest, APlayingSourceIsHeardAtItsVolumeAndNotWhenMuted) {
  const auto clip = eng::AudioClip::Load("Audio/BGM/garden");
  ASSERT_TRUE(clip);
  auto* source = eng::GameObject::Create("Music")->AddComponent<eng::AudioSource>();
  source->clip(clip.get());
  source->loop = true;
  EXPECT_EQ(Peak(speaker_.Mix(0.5f)), 0.f) << "nothing plays yet";
  source->Play();
  StepSeconds(1.0);
  const float full = Peak(speaker_.Mix(0.5f));
  EXPECT_GT(full, 0.1f);
  source->volume(0.5f);
  // No time is stepped between these mixes, so the peaks differ only by the volume.
  EXPECT_NEAR(Peak(speaker_.Mix(0.5f)), full / 2.f, 1e-4f);
  source->mute = true;
  EXPECT_EQ(Peak(speaker_.Mix(0.5f)), 0.f);
  source->mute = false;
  source->Stop();
  EXPECT_EQ(Peak(speaker_.Mix(0.5f)), 0.f);
}

class NoAudioDeviceTest : public windowtest::WindowTest {};

TEST_F(NoAudioDeviceTest, TheWindowRunsSilentWithOneLogLine) {
  // Must come before StartSound, which is where the driver gets chosen.
  AudioDriver driver("no-such-driver");
  window_.StartSound();
  // Several frames, so that a warning repeated on each one would break the count of one.
  for (int i = 0; i < 3; ++i) {
    Step();
    window_.Draw();
  }
  std::vector<std::string> warnings;
  for (const auto& e : log().entries()) {
    if (e.level != eng::LogLevel::Info) warnings.push_back(e.message);
  }
  ASSERT_EQ(warnings.size(), 1u);
  // rfind from position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(warnings[0].rfind("no sound: ", 0), 0u) << warnings[0];
  Capture();
}

}  // namespace
