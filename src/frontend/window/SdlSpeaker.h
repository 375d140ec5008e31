#pragma once
// The window's sound: SDL's audio device, fed once a frame with the audio model's playing sources
// (their clips, positions, pitch and volume; a muted source is not heard). Clips are decoded from
// their WAVE files once and kept. Without a device it stays closed and everything is silent.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frontend/window/SoundMixer.h"

namespace eng {
class AudioClip;
}

class SdlSpeaker {
 public:
  // The output lags the game by about this much, to bridge an uneven frame.
  static constexpr float kLead = 0.05f;
  // More queued than this (the game ran ahead of the device) is dropped.
  static constexpr float kMaxLead = 0.25f;

  SdlSpeaker() = default;
  ~SdlSpeaker();
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  // Empty when the device is open; else why there is none.
  std::string Open();
  bool isOpen() const { return device_ != 0; }
  int32_t rate() const { return rate_; }
  // Mixes and queues the last `seconds` of what the audio model plays.
  void Play(float seconds);
  // The mix of the last `seconds` (at most kMaxLead) without queueing it.
  const std::vector<float>& Mix(float seconds);
  // The clip at the output rate (empty when its file cannot be decoded: one warning per clip).
  const std::vector<float>& Samples(const eng::AudioClip& clip);

 private:
  uint32_t device_ = 0;
  int32_t rate_ = 0;
  double pending_ = 0.0;  // the part of a sample not yet played
  std::map<std::string, std::vector<float>, std::less<>> clips_;
  // Kept from frame to frame, so a frame's sound allocates nothing.
  std::vector<SoundMixer::Voice> voices_;
  std::vector<float> mix_;
  std::vector<int16_t> out_;
};
