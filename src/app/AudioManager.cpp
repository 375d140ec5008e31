/*
 * Plays music on a pair of sources and effects on a pool of channels, which Setup creates. Slot 0
 * of the pair is the current music: PlayBGM fades or stops it, swaps the slots and starts the new
 * clip on the other source. Clips are loaded on first request, and the tables per sound are
 * indexed by the enum value. A reserved music waits in a coroutine that ends in PlayBGM, and a
 * direct PlayBGM call cancels it.
 */
#include "app/AudioManager.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/MasterEnum/SoundEffectName.h"
#include "masterdata/BGM.h"
#include "masterdata/SoundEffect.h"

namespace {
// A start later than this resumes at full volume instead of fading in.
constexpr float kResumeWithoutFade = 0.025f;

// The tween is tagged with its source, so KillTarget on that source can end a running fade before
// something else sets the volume.
void FadeVolume(eng::AudioSource* source, float to, float duration) {
  eng::Tween::To([source] { return source->volume(); }, [source](float v) { source->volume(v); }, to, duration)
      .SetTarget(source);
}
}  // namespace

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

void AudioManager::OnCreated() {
  SingletoneBehaviour::OnCreated();
  InstallPlayer();
}

void AudioManager::OnRemoved() {
  RemovePlayer();
  SingletoneBehaviour::OnRemoved();
}

void AudioManager::Setup() {
  // A filled slot 0 marks the setup as done, so a second call creates no further sources.
  if (_audioSourceBGM[0] != nullptr) return;
  eng::GameObject* bgmRoot = eng::GameObject::Create("AudioSourceBGM", transform());
  for (size_t i = 0; i < _audioSourceBGM.size(); ++i) {
    _audioSourceBGM[i] =
        eng::GameObject::Create("bgm" + std::to_string(i), bgmRoot->transform())->AddComponent<eng::AudioSource>();
  }
  eng::GameObject* seRoot = eng::GameObject::Create("AudioSourceSE", transform());
  for (size_t i = 0; i < _seWork.size(); ++i) {
    _seWork[i].source =
        eng::GameObject::Create("se" + std::to_string(i), seRoot->transform())->AddComponent<eng::AudioSource>();
  }
}

eng::AudioClip* AudioManager::GetAudioClip(MasterEnum::BGM id) {
  const auto i = static_cast<size_t>(id);
  if (id == MasterEnum::BGM::None || i >= kBgmCount) return nullptr;
  if (!_audioClipsBGM[i] && !_bgmLooked[i]) {
    _bgmLooked[i] = true;
    if (const MasterData::BGM* row = MasterData::BGM::Select(id)) {
      _audioClipsBGM[i] = eng::AudioClip::Load(eng::sys::Format("Audio/BGM/{0}", row->path()));
    }
  }
  return _audioClipsBGM[i].get();
}

eng::AudioClip* AudioManager::GetAudioClip(MasterEnum::SoundEffect id) {
  const auto i = static_cast<size_t>(id);
  if (id == MasterEnum::SoundEffect::None || i >= kSeCount) return nullptr;
  if (!_audioClipsSE[i] && !_seLooked[i]) {
    _seLooked[i] = true;
    if (const MasterData::SoundEffect* row = MasterData::SoundEffect::Select(id)) {
      _audioClipsSE[i] = eng::AudioClip::Load(std::string(SEAudioClipDir) + row->path());
    }
  }
  return _audioClipsSE[i].get();
}

void AudioManager::StopReservedPlay() {
  if (_coReservedPlayBGM) StopCoroutine(_coReservedPlayBGM);
  _coReservedPlayBGM = {};
}

bool AudioManager::PlayBGM(MasterEnum::BGM id, float fadeDuration, bool remember) {
  StopReservedPlay();
  if (_audioSourceBGM[0] == nullptr) return false;
  eng::AudioClip* clip = GetAudioClip(id);
  eng::AudioSource* current = _audioSourceBGM[0];
  if (current->isPlaying()) {
    // The reservation is already cancelled here, so asking for the music that is playing still
    // drops a waiting one.
    if (current->clip() == clip) return false;
    if (remember) {
      // Filed under the outgoing music's id, which _playingBgm holds until the end of this method.
      // Without `remember` the position stored earlier stays as it is.
      _bgmPlayingPosition[static_cast<size_t>(_playingBgm)] = current->time();
      eng::Log::Info(
          eng::sys::Format("_bgmPlayingPosition[{0}] = {1}", static_cast<int32_t>(_playingBgm), current->time()));
    }
    eng::Tween::KillTarget(current);
    if (fadeDuration > 0.f) {
      FadeVolume(current, 0.f, fadeDuration);
    } else {
      current->Stop();
    }
  }
  // The old music finishes its fade in slot 1 while slot 0 takes the new one. A third request
  // during that fade reuses the fading source, so no more than two musics overlap.
  std::swap(_audioSourceBGM[0], _audioSourceBGM[1]);
  eng::AudioSource* next = _audioSourceBGM[0];
  next->clip(clip);
  // With no clip, as for None, the swap has still happened: the old music ends and nothing
  // replaces it.
  if (clip != nullptr) {
    // This source may still be fading out from an earlier change, and that tween would pull the
    // new music down to silence.
    eng::Tween::KillTarget(next);
    const float length = clip->length();
    // fmod wraps the remembered position into the clip: 130 in a clip of length 60 starts at 10.
    // The length test avoids a division by zero.
    const float start = length > 0.f ? std::fmod(_bgmPlayingPosition[static_cast<size_t>(id)], length) : 0.f;
    next->time(start);
    eng::Log::Info(eng::sys::Format("PlayBGM at {0}, len:{1}", start, length));
    const MasterData::BGM* row = MasterData::BGM::Select(id);
    const float volume = row ? row->volume() : 1.f;
    next->loop = row ? row->loop() : false;
    // With a fade of 2, a start at 0 rises from silence, while a start at 35 begins at full volume
    // even though the old music still fades out.
    if (fadeDuration > 0.f && start <= kResumeWithoutFade) {
      next->volume(0.f);
      next->Play();
      FadeVolume(next, volume, fadeDuration);
    } else {
      next->volume(volume);
      next->Play();
    }
  }
  _playingBgm = id;
  return true;
}

void AudioManager::SetReservedPlayBGM(MasterEnum::BGM id) {
  StopReservedPlay();
  _coReservedPlayBGM = StartCoroutine(CoReservedPlayBGM(id));
}

eng::Routine AudioManager::CoReservedPlayBGM(MasterEnum::BGM id) {
  while (_audioSourceBGM[0] != nullptr && _audioSourceBGM[0]->isPlaying()) co_await eng::NextFrame();
  // Cleared before PlayBGM, which calls StopReservedPlay and would otherwise stop the very
  // coroutine that is running here.
  _coReservedPlayBGM = {};
  // The negative duration fails both tests for a fade, so the music starts at its full volume.
  PlayBGM(id, -1.f, true);
}

// Compares clips without loading one. Slot 0 is looked at first, so the current source answers
// before the one that may be fading out.
bool AudioManager::IsPlaying(MasterEnum::BGM id) const {
  const auto i = static_cast<size_t>(id);
  const eng::AudioClip* clip = i < kBgmCount ? _audioClipsBGM[i].get() : nullptr;
  for (const eng::AudioSource* source : _audioSourceBGM) {
    if (source != nullptr && source->clip() == clip) return source->isPlaying();
  }
  return false;
}

void AudioManager::ResetBgmPlayingPosition() {
  eng::Log::Info("--- ResetBgmPlayingPosition ---");
  _bgmPlayingPosition.fill(0.f);
}

void AudioManager::PlaySE(MasterEnum::SoundEffect id) {
  eng::AudioClip* clip = GetAudioClip(id);
  if (clip == nullptr) {
    eng::Log::Warning(std::string("AudioClip not found. ") + MasterEnum::SoundEffectName(id));
    return;
  }
  const MasterData::SoundEffect* row = MasterData::SoundEffect::Select(id);
  // A limit of 0 or less means that copies are not counted.
  if (row != nullptr && row->concurrent() > 0) {
    int32_t playing = 0;
    for (SEWork& work : _seWork) {
      if (work.source == nullptr || !work.source->isPlaying() || work.id != id) continue;
      // Stops each running copy from the limit on, which makes room for the new one. With a limit
      // of 2 and copies in channels 3 and 7, channel 7 is stopped and the new start brings the
      // number back to 2.
      if (++playing >= row->concurrent()) {
        work.source->Stop();
        work.id = MasterEnum::SoundEffect::None;
      }
    }
  }
  for (SEWork& work : _seWork) {
    if (work.source == nullptr || work.source->isPlaying()) continue;
    // A channel keeps the settings of its previous sound, so volume, loop, pitch and time are all
    // set again; mute is left alone, as SetMuteSE governs it.
    work.id = id;
    work.source->clip(clip);
    work.source->volume(row ? row->volume() : 1.f);
    work.source->loop = row ? row->loop() : false;
    work.source->pitch = row ? row->pitch() : 1.f;
    work.source->time(0.f);
    work.source->Play();
    ++_sePlayCounts[static_cast<size_t>(id)];
    return;
  }
  // Reached when no channel is free: the new sound is dropped and the running ones go on.
  eng::Log::Info(std::string("SoundEffect can't play. ") + MasterEnum::SoundEffectName(id));
}

void AudioManager::StopSE(MasterEnum::SoundEffect id) {
  for (SEWork& work : _seWork) {
    if (work.source == nullptr || !work.source->isPlaying() || work.id != id) continue;
    work.source->Stop();
    work.id = MasterEnum::SoundEffect::None;
  }
}

// Mute is separate from volume, so fades continue underneath and the level is right when the sound
// returns.
void AudioManager::SetMuteBGM(bool mute) {
  for (eng::AudioSource* source : _audioSourceBGM) {
    if (source != nullptr) source->mute = mute;
  }
}

void AudioManager::SetMuteSE(bool mute) {
  for (SEWork& work : _seWork) {
    if (work.source != nullptr) work.source->mute = mute;
  }
}
