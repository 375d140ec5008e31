/*
 * Drives the audio manager on a test scene and checks which source plays what, at which volume and
 * from which position. Music runs on two sources: index 0 is the current one and index 1 the one
 * being replaced, so a switch moves a playing source from 0 to 1. Sound effects share a hundred
 * numbered channels, each pairing a source with the id of the effect on it. The tests read those
 * channels directly, because which channel is stopped or reused is part of the behaviour. Fades
 * and reserved music advance with the frames, so the tests step time before checking them.
 */
#include <gtest/gtest.h>

#include "app/AudioManager.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "ui/UiTestFixture.h"

namespace {

using BGM = MasterEnum::BGM;
using SE = MasterEnum::SoundEffect;

class AudioManagerTest : public uitest::UiTest {
 protected:
  // The base set-up has to run before the system objects are made, and the manager instance exists
  // only after that.
  void SetUp() override {
    UiTest::SetUp();
    MakeSystem();
    audio = AudioManager::instance();
  }
  eng::AudioSource* Channel(int i) const { return audio->seWork(i).source; }
  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, SetupMakesTwoMusicSourcesAndAHundredChannels) {
  EXPECT_NE(Find("_System/AudioSourceBGM/bgm1"), nullptr);
  EXPECT_NE(Find("_System/AudioSourceSE/se99"), nullptr);
  EXPECT_EQ(Find("_System/AudioSourceSE/se100"), nullptr);
}

// 0.7 is the full music volume here. The 1.1 seconds stepped outlast the 1 second fade, and they
// also put the remembered Garden position above 1.
TEST_F(AudioManagerTest, MusicSwitchFadesTheOldOutAndSameMusicChangesNothing) {
  EXPECT_TRUE(audio->PlayBGM(BGM::Garden, 1.f, false));
  eng::AudioSource* garden = audio->bgmSource(0);
  EXPECT_FLOAT_EQ(garden->volume(), 0.f);  // fading in
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(garden->volume(), 0.7f);
  // Asking for the music already playing returns false and keeps the same source, so the track
  // does not restart.
  EXPECT_FALSE(audio->PlayBGM(BGM::Garden, 1.f, false));
  EXPECT_EQ(audio->bgmSource(0), garden);
  // Music 0 fades out and leaves silence; with remember the position is kept for the next start.
  EXPECT_TRUE(audio->PlayBGM(BGM::None, 0.5f, true));
  EXPECT_EQ(audio->bgmSource(1), garden);
  EXPECT_GT(audio->bgmPlayingPosition(BGM::Garden), 1.f);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(garden->volume(), 0.f);
  EXPECT_FALSE(audio->IsPlaying(BGM::None));
  EXPECT_EQ(audio->playingBgm(), BGM::None);
  audio->PlayBGM(BGM::ADV, 0.f, false);
  audio->PlayBGM(BGM::Areana, 0.f, false);  // no fade: the old one stops at once
  EXPECT_FALSE(audio->IsPlaying(BGM::ADV));
  EXPECT_TRUE(audio->IsPlaying(BGM::Areana));
}

TEST_F(AudioManagerTest, RememberedMusicResumesAtFullVolumeAndZeroStartsWithTheFade) {
  audio->PlayBGM(BGM::Garden, 0.f, false);
  audio->bgmSource(0)->time(4.5f);
  audio->PlayBGM(BGM::ADV, 0.f, true);
  EXPECT_FLOAT_EQ(audio->bgmPlayingPosition(BGM::Garden), 4.5f);
  audio->PlayBGM(BGM::Garden, 1.f, true);
  EXPECT_FLOAT_EQ(audio->bgmSource(0)->time(), 4.5f);
  EXPECT_FLOAT_EQ(audio->bgmSource(0)->volume(), 0.7f);
  audio->ResetBgmPlayingPosition();
  audio->PlayBGM(BGM::ADV, 1.f, false);
  EXPECT_FLOAT_EQ(audio->bgmSource(0)->volume(), 0.f);
}

TEST_F(AudioManagerTest, ReservedMusicStartsWhenTheCurrentOneEnds) {
  audio->PlayBGM(BGM::BattleWinIntro, 0.f, false);
  audio->SetReservedPlayBGM(BGM::BattleWinLoop);
  // A reservation must not cut off the running intro, so one frame passes before the source is
  // stopped by hand to stand for its end.
  Step();
  EXPECT_TRUE(audio->IsPlaying(BGM::BattleWinIntro));
  audio->bgmSource(0)->Stop();
  Step(2);
  EXPECT_TRUE(audio->IsPlaying(BGM::BattleWinLoop));
}

TEST_F(AudioManagerTest, ConcurrentLimitKeepsTheLowestCopiesAndPlaysOnTheLowestIdleChannel) {
  // Count-up allows 2 copies: with copies on channels 3 and 7, a new start stops 7 and keeps 3.
  for (int i = 0; i < 3; ++i) audio->PlaySE(SE::Decide);
  audio->PlaySE(SE::CountUp);
  // Channels 0 to 2 and 4 to 6 hold Decide, which puts the two CountUp copies on 3 and 7. Stopping
  // 5 leaves an idle channel below 7, so the third start shows that the lowest idle one is chosen
  // and not the one just freed.
  for (int i = 4; i < 7; ++i) audio->PlaySE(SE::Decide);
  audio->PlaySE(SE::CountUp);
  ASSERT_EQ(audio->seWork(3).id, SE::CountUp);
  ASSERT_EQ(audio->seWork(7).id, SE::CountUp);
  Channel(5)->Stop();
  audio->PlaySE(SE::CountUp);
  EXPECT_TRUE(Channel(3)->isPlaying());
  EXPECT_EQ(audio->seWork(7).id, SE::None);
  EXPECT_EQ(audio->seWork(5).id, SE::CountUp);
  EXPECT_TRUE(Channel(5)->isPlaying());
  // A limit of 1 stops every copy before the new one: it takes the first channel freed.
  audio->PlaySE(SE::Text);
  audio->PlaySE(SE::Text);
  int texts = 0;
  for (int i = 0; i < AudioManager::MaxSEConcurrentPlayNum; ++i) texts += audio->seWork(i).id == SE::Text ? 1 : 0;
  EXPECT_EQ(texts, 1);
  audio->StopSE(SE::BuyItem);  // not playing: nothing changes
  // Stopping by id ends the playing copies and also resets the channel's id to None, so the
  // channel no longer counts toward the limit.
  audio->StopSE(SE::CountUp);
  EXPECT_FALSE(Channel(3)->isPlaying());
  EXPECT_EQ(audio->seWork(3).id, SE::None);
}

// A hundred Decide plays occupy channels 0 to 99. The next effect finds none idle and is dropped
// with a log line instead of cutting off a running one.
TEST_F(AudioManagerTest, MutingReachesEveryChannelAndFullChannelsDropTheEffect) {
  for (int i = 0; i < AudioManager::MaxSEConcurrentPlayNum; ++i) audio->PlaySE(SE::Decide);
  audio->SetMuteSE(true);
  EXPECT_TRUE(Channel(0)->mute);
  EXPECT_TRUE(Channel(99)->mute);
  audio->PlaySE(SE::Back);
  EXPECT_TRUE(log().Contains("SoundEffect can't play. Back"));
  audio->SetMuteBGM(true);
  EXPECT_TRUE(audio->bgmSource(0)->mute && audio->bgmSource(1)->mute);
}

}  // namespace
