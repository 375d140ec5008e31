#pragma once
// A sound clip: headless only its length matters. Read from `{ "$type": "AudioClip", "length": s }`
// or from a PCM .wav file's header.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace eng {

class AudioClip : public Object {
 public:
  AudioClip(std::string name, float length) : Object(std::move(name)), length_(length) {}

  float length() const { return length_; }

  // None (and one warning) when the path has no clip or its form is wrong.
  static std::unique_ptr<AudioClip> Load(std::string_view path);

 private:
  float length_;
};

}  // namespace eng
