/*
 * Turns the sources the audio model is playing into 16-bit mono samples and queues them on SDL's
 * audio device, without a callback. Open comes first: it starts the device and sets `rate_`, the
 * rate that clips are decoded to and that turns seconds into samples. Play checks how much is
 * still queued, then calls Mix, which gathers the voices through Samples and hands them to
 * SoundMixer. The vector Mix returns is reused, so its content lasts until the next call.
 */
#include "frontend/window/SdlSpeaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "frontend/window/SoundMixer.h"

namespace {

// Some audio libraries print their own complaints on standard error while SDL probes for a device;
// the speaker reports the outcome itself, in one line.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without a saved copy the redirect could not be undone, so it is made only when both
    // descriptors are there.
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  // A copy would restore and close the same descriptor twice.
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

// A WAVE file's samples, mono floats at `rate`; empty when SDL cannot read or convert it.
std::vector<float> Decode(const std::string& bytes, int32_t rate) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL close `in` whether or not the load succeeds.
  if (in == nullptr || SDL_LoadWAV_RW(in, 1, &spec, &data, &length) == nullptr) return {};
  std::vector<float> samples;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, rate) >= 0) {
    // SDL converts in place, so the buffer must hold the largest stage: 8-bit mono widened to
    // floats takes 4 bytes for each byte read.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), data, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) == 0) {
      samples.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(float));
      std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    }
  }
  SDL_FreeWAV(data);
  return samples;
}

}  // namespace

SdlSpeaker::~SdlSpeaker() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlSpeaker::Open() {
  if (device_ != 0) return {};
  QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  // Only the frequency may differ from the request; SDL converts format and channels itself, so
  // what is queued stays 16-bit mono.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    // Copied before the subsystem is shut down, which may change SDL's error text.
    std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return error;
  }
  rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
  return {};
}

const std::vector<float>& SdlSpeaker::Samples(const eng::AudioClip& clip) {
  if (auto it = clips_.find(clip.path()); it != clips_.end()) return it->second;
  std::vector<float> samples;
  if (auto file = eng::AssetStore::instance().Read(clip.path()); file && file->extension == ".wav") {
    samples = Decode(file->bytes, rate_);
  }
  if (samples.empty()) eng::Log::Warning("no sound in the clip " + clip.path());
  // An empty result is kept too, so a file that cannot be decoded is read and warned about once.
  return clips_.emplace(clip.path(), std::move(samples)).first->second;
}

const std::vector<float>& SdlSpeaker::Mix(float seconds) {
  pending_ += static_cast<double>(seconds) * rate_;
  // After a long stall only the newest stretch is worth hearing.
  const auto count = static_cast<size_t>(std::min(pending_, static_cast<double>(kMaxLead) * rate_));
  // Only the fraction carries over, even when the limit cut whole samples. At 48000 a frame of
  // 0.0167 s gives 801.6: 801 are mixed and 0.6 is added to the next frame.
  pending_ -= std::floor(pending_);
  voices_.clear();
  for (const eng::AudioSource* source : eng::AudioSource::playing()) {
    if (source->mute || source->clip() == nullptr) continue;
    // The pointer stays good while later clips are loaded, because inserting into a map does not
    // move its entries.
    voices_.push_back({&Samples(*source->clip()), source->time(), source->pitch, source->volume(), source->loop});
  }
  mix_.assign(count, 0.f);
  SoundMixer::Mix(voices_, rate_, mix_);
  return mix_;
}

void SdlSpeaker::Play(float seconds) {
  if (device_ == 0) return;
  // At 48000 the limit is 12000 samples, and the lead of silence below is 2400.
  const auto most = static_cast<Uint32>(kMaxLead * static_cast<float>(rate_));
  const Uint32 queued = SDL_GetQueuedAudioSize(device_) / sizeof(int16_t);
  if (queued > most) SDL_ClearQueuedAudio(device_);
  // Empty (the start, or the device outran the game): a short lead of silence bridges the next frames.
  if (queued == 0 || queued > most) {
    out_.assign(static_cast<size_t>(kLead * static_cast<float>(rate_)), 0);
    SDL_QueueAudio(device_, out_.data(), static_cast<Uint32>(out_.size() * sizeof(int16_t)));
  }
  const std::vector<float>& mix = Mix(seconds);
  out_.resize(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    // Voices are summed without a limit, so 1.5 is cut to 1 and becomes 32767 instead of
    // overflowing 16 bits.
    out_[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i], -1.f, 1.f) * 32767.f));
  }
  if (!out_.empty()) SDL_QueueAudio(device_, out_.data(), static_cast<Uint32>(out_.size() * sizeof(int16_t)));
}
