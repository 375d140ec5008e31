/*
 * Checks how queued touches and keys are spread over frames, how taps and swipes are told apart,
 * and how audio playback time and clip lengths come out. Input goes into a queue and is read back
 * after a step, so a test decides which frame sees what. The audio tests use the same fixture for
 * its frame clock, and overlays in the asset store take the place of files.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/test/EngineTest.h"
#include "engine/test/TestInput.h"

namespace {

class InputTest : public eng::test::EngineTest {};

TEST_F(InputTest, AFingerOrKeyChangesOncePerFrame) {
  eng::InputQueue::TouchBegan(0, {10, 10});
  eng::InputQueue::TouchMoved(0, {20, 10});
  eng::InputQueue::TouchEnded(0, {30, 10});
  eng::InputQueue::KeyDown(eng::KeyCode::Escape);
  eng::InputQueue::KeyUp(eng::KeyCode::Escape);
  std::vector<eng::TouchPhase> phases;
  std::vector<bool> ups;
  // All events are queued at once, yet the touch shows one phase per frame for three frames; the
  // fourth shows that it is gone.
  for (int i = 0; i < 4; ++i) {
    Step();
    if (eng::Input::touchCount() > 0) phases.push_back(eng::Input::GetTouch(0).phase);
    ups.push_back(eng::Input::GetKeyUp(eng::KeyCode::Escape));
  }
  EXPECT_EQ(phases,
            (std::vector<eng::TouchPhase>{eng::TouchPhase::Began, eng::TouchPhase::Moved, eng::TouchPhase::Ended}));
  // The key goes down in the first frame and up in the second, and GetKeyUp holds for that frame
  // alone.
  EXPECT_EQ(ups, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(eng::InputQueue::pending(), 0);
}

TEST_F(InputTest, TapsAndSwipesByDistanceAndTime) {
  std::vector<std::string> seen;
  eng::Gestures::OnFingerTap().Add([&](const eng::TouchFinger&) { seen.push_back("tap"); });
  eng::Gestures::OnFingerSwipe().Add(
      [&](const eng::TouchFinger& f) { seen.push_back(f.swipeScreenDelta.x < 0 ? "swipe-left" : "swipe-right"); });
  eng::test::Tap({100, 100});
  eng::test::Swipe({500, 500}, {400, 500}, 3);
  eng::test::Swipe({500, 500}, {530, 500}, 3);  // between the two thresholds: neither
  // Held longer than half a second: no tap.
  eng::InputQueue::TouchBegan(0, {100, 100});
  // At sixty frames a second this is about 0.67 s.
  Step(40);
  eng::InputQueue::TouchEnded(0, {100, 100});
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"tap", "swipe-left"}));
}

TEST_F(InputTest, AudioSourceTimeLoopsAndStops) {
  eng::AudioClip clip("c", 1.0f);
  auto* src = eng::GameObject::Create("s")->AddComponent<eng::AudioSource>();
  src->clip(&clip);
  SetFrameDelta(0.25);
  src->pitch = 2.f;
  src->Play();
  Step(1);
  // One frame of 0.25 s at pitch 2 moves the clip by 0.5 s.
  EXPECT_FLOAT_EQ(src->time(), 0.5f);
  Step(2);
  EXPECT_FALSE(src->isPlaying());  // past its end without loop
  EXPECT_FLOAT_EQ(src->time(), 0.f);
  src->loop = true;
  src->Play();
  Step(3);
  EXPECT_TRUE(src->isPlaying());
  // Three frames make 1.5 s, which wraps to 0.5 s in a clip of 1 s.
  EXPECT_FLOAT_EQ(src->time(), 0.5f);
  src->gameObject()->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(InputTest, ClipLengthFromDocumentOrWavAndBadFormsRefused) {
  auto& store = eng::AssetStore::instance();
  store.Overlay("Audio/SE/ok", R"({"$type": "AudioClip", "length": 2.5})");
  store.Overlay("Audio/SE/bad", R"({"$type": "AudioClip", "length": "x"})");
  std::string wav = "RIFF....WAVEfmt ";
  // Appends the lowest byte first, as WAV headers need: 16 becomes 10 00 00 00 in hex.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  u32(16);
  // The length is given because a plain C string would end at the first zero byte.
  wav += std::string("\x01\x00\x01\x00", 4);
  u32(8000);   // sample rate
  u32(16000);  // byte rate
  wav += std::string("\x02\x00\x10\x00", 4);
  wav += "data";
  u32(8000);
  wav += std::string(8000, '\0');
  store.Overlay("Audio/SE/tone", wav, ".wav");
  auto ok = eng::AudioClip::Load("Audio/SE/ok");
  ASSERT_TRUE(ok);
  EXPECT_FLOAT_EQ(ok->length(), 2.5f);
  auto tone = eng::AudioClip::Load("Audio/SE/tone");
  ASSERT_TRUE(tone);
  // 8000 data bytes at 16000 bytes per second last 0.5 s.
  EXPECT_FLOAT_EQ(tone->length(), 0.5f);
  EXPECT_FALSE(eng::AudioClip::Load("Audio/SE/bad"));
  EXPECT_FALSE(eng::AudioClip::Load("Audio/SE/none"));
}

}  // namespace
