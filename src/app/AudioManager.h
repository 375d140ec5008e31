#pragma once
// The music and the sound effects of the whole game. Music runs on two sources so the old one can fade
// out while the new one starts; each music's position can be remembered and is resumed the next time
// it plays. Effects run on 100 channels with a per-sound limit of copies from the effect table.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineTask.h"
#include "foundation/MasterEnum/BGM.h"
#include "foundation/MasterEnum/SoundEffect.h"
#include "foundation/SingletoneBehaviour.h"
#include "foundation/SoundEffectPlayer.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class AudioManager : public SingletoneBehaviour<AudioManager>, public SoundEffectPlayer {
  ENG_COMPONENT(AudioManager)

 public:
  static constexpr int32_t MaxSEConcurrentPlayNum = 100;
  static constexpr const char* SEAudioClipDir = "Audio/SE/";
  static constexpr size_t kBgmCount = static_cast<size_t>(MasterEnum::BGM::MaxNum);
  static constexpr size_t kSeCount = static_cast<size_t>(MasterEnum::SoundEffect::MaxNum);

  struct SEWork {
    MasterEnum::SoundEffect id = MasterEnum::SoundEffect::None;
    eng::AudioSource* source = nullptr;
  };

  AudioManager();
  ~AudioManager() override;

  // The two music sources under "AudioSourceBGM" and the 100 effect channels under "AudioSourceSE".
  void Setup();
  // None for id 0 or an id without a clip; loaded once and kept for the process.
  eng::AudioClip* GetAudioClip(MasterEnum::BGM id);
  eng::AudioClip* GetAudioClip(MasterEnum::SoundEffect id);

  // False when that music is already current and playing (nothing changes).
  bool PlayBGM(MasterEnum::BGM id, float fadeDuration, bool remember);
  // Plays the music once the current one has stopped.
  void SetReservedPlayBGM(MasterEnum::BGM id);
  bool IsPlaying(MasterEnum::BGM id) const;
  void ResetBgmPlayingPosition();
  void PlaySE(MasterEnum::SoundEffect id) override;
  void StopSE(MasterEnum::SoundEffect id);
  void SetMuteBGM(bool mute);
  void SetMuteSE(bool mute);

  eng::AudioSource* bgmSource(int32_t slot) const { return _audioSourceBGM[static_cast<size_t>(slot & 1)]; }
  const SEWork& seWork(int32_t channel) const { return _seWork[static_cast<size_t>(channel)]; }
  float bgmPlayingPosition(MasterEnum::BGM id) const { return _bgmPlayingPosition[static_cast<size_t>(id)]; }
  MasterEnum::BGM playingBgm() const { return _playingBgm; }
  // How often that effect started playing since the manager was created.
  int32_t sePlayCount(MasterEnum::SoundEffect id) const {
    const auto i = static_cast<size_t>(id);
    return i < kSeCount ? _sePlayCounts[i] : 0;
  }

 protected:
  // The widgets' sounds play through the manager while it lives.
  void OnCreated() override;
  void OnRemoved() override;

 private:
  eng::Routine CoReservedPlayBGM(MasterEnum::BGM id);
  void StopReservedPlay();

  std::array<std::unique_ptr<eng::AudioClip>, kBgmCount> _audioClipsBGM;
  std::array<float, kBgmCount> _bgmPlayingPosition{};
  MasterEnum::BGM _playingBgm = MasterEnum::BGM::None;
  std::array<eng::AudioSource*, 2> _audioSourceBGM{};
  std::array<std::unique_ptr<eng::AudioClip>, kSeCount> _audioClipsSE;
  std::array<SEWork, MaxSEConcurrentPlayNum> _seWork{};
  eng::Coroutine _coReservedPlayBGM;
  // A clip that is missing is looked up once, as the resource cache keeps a missing entry.
  std::array<bool, kBgmCount> _bgmLooked{};
  std::array<bool, kSeCount> _seLooked{};
  std::array<int32_t, kSeCount> _sePlayCounts{};
};
