#pragma once
// A sound clip: the model plays it by its length; a front end that makes sound reads the samples from
// the resource path. Read from `{ "$type": "AudioClip", "length": s }` or from a .wav file's header.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace eng {

class AudioClip : public Object {
 public:
  AudioClip(std::string name, float length, std::string path = {})
      : Object(std::move(name)), length_(length), path_(std::move(path)) {}

  float length() const { return length_; }
  // The resource path it was loaded from ("Audio/SE/se_decide").
  const std::string& path() const { return path_; }

  // None (and one warning) when the path has no clip or its form is wrong.
  static std::unique_ptr<AudioClip> Load(std::string_view path);

 private:
  float length_;
  std::string path_;
};

}  // namespace eng
