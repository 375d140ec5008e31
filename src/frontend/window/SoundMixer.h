#pragma once
// Mixes the sources the audio model is playing into one stretch of output. A source's play position
// is its model time: the stretch ends there and reaches back by the stretch's length times the pitch,
// so stretches from frame to frame join without a seam and a seek is heard where the model seeks.
#include <cstdint>
#include <vector>

class SoundMixer {
 public:
  struct Voice {
    const std::vector<float>* samples = nullptr;  // the clip at the output rate, mono
    float end = 0.f;                              // model time at the stretch's end, seconds
    float pitch = 1.f;
    float volume = 1.f;
    bool loop = false;
  };

  // Adds the voices into `out` (its size is the stretch's length in samples at `rate`).
  static void Mix(const std::vector<Voice>& voices, int32_t rate, std::vector<float>& out);
};
