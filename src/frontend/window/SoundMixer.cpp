/*
 * Resamples each audible voice by linear interpolation and adds it to the output: Mix works out
 * the positions and SampleAt reads them.
 */
#include "frontend/window/SoundMixer.h"

#include <cmath>

namespace {

// The clip's sample at a position in samples, between neighbours; none outside a clip that does not loop.
float SampleAt(const std::vector<float>& samples, double at, bool loop) {
  const auto count = static_cast<double>(samples.size());
  if (loop) {
    at = std::fmod(at, count);
    // fmod keeps the sign, so in a clip of 100 samples position -10 becomes 90.
    if (at < 0.0) at += count;
  } else if (at < 0.0 || at >= count) {
    return 0.f;
  }
  const auto i = static_cast<size_t>(at);
  const float next = i + 1 < samples.size() ? samples[i + 1] : (loop ? samples[0] : 0.f);
  const auto frac = static_cast<float>(at - static_cast<double>(i));
  return samples[i] + (next - samples[i]) * frac;
}

}  // namespace

void SoundMixer::Mix(const std::vector<Voice>& voices, int32_t rate, std::vector<float>& out) {
  const auto n = static_cast<double>(out.size());
  for (const Voice& voice : voices) {
    // An empty clip must not reach SampleAt, where a loop would take the remainder by zero.
    if (voice.samples == nullptr || voice.samples->empty() || voice.volume <= 0.f) continue;
    const double step = static_cast<double>(voice.pitch);
    // With pitch 2, an end of 1 s, a rate of 48000 and 800 output samples, reading goes from 46400
    // in steps of 2 to 47998; the next stretch goes on from 48000.
    const double start = static_cast<double>(voice.end) * rate - n * step;
    for (size_t i = 0; i < out.size(); ++i) {
      out[i] += voice.volume * SampleAt(*voice.samples, start + static_cast<double>(i) * step, voice.loop);
    }
  }
}
