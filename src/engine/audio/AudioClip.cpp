/*
 * Finds how long a sound lasts without decoding its samples. Load reads the file, takes the length
 * from a WAV header or a JSON description, and makes a clip only from a finite length of zero or
 * more; the helpers signal failure with a negative length.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Little-endian: bytes 10 01 00 00 (hex) give 272. The caller must ensure four bytes exist at this
// offset.
uint32_t U32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
  return v;
}

// Seconds of a RIFF/WAVE file: data bytes over the byte rate of its "fmt " chunk; negative when broken.
float WavLength(const std::string& b) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return -1.f;
  uint32_t byteRate = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    uint32_t size = U32(b, at + 4);
    if (b.compare(at, 4, "fmt ") == 0 && size >= 16 && at + 8 + 12 <= b.size()) {
      byteRate = U32(b, at + 8 + 8);
    } else if (b.compare(at, 4, "data") == 0) {
      if (byteRate == 0) return -1.f;
      // A declared size beyond the end of the file is cut to the bytes present. At 176400 bytes
      // per second, 352800 bytes last 2 seconds.
      uint64_t available = b.size() - (at + 8);
      return static_cast<float>(static_cast<double>(std::min<uint64_t>(size, available)) / byteRate);
    }
    // Chunks are padded to an even length: a size of 5 advances by 8 + 5 + 1 = 14.
    at += 8 + static_cast<size_t>(size) + (size & 1u);
  }
  return -1.f;
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  auto file = AssetStore::instance().Read(path);
  if (!file) return nullptr;
  float length = -1.f;
  if (file->extension == ".wav") {
    length = WavLength(file->bytes);
  } else if (file->extension == ".json") {
    auto json = AssetStore::instance().ReadJson(path);
    if (json && json->is_object() && json->value("$type", "") == "AudioClip" && (*json)["length"].is_number()) {
      length = (*json)["length"].get<float>();
    }
  }
  // Written as a negated comparison so that NaN is refused too.
  if (!(length >= 0.f) || !std::isfinite(length)) {
    Log::Warning("AudioClip: not a clip: " + file->name);
    return nullptr;
  }
  std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
  return std::make_unique<AudioClip>(std::move(name), length, std::string(path));
}

}  // namespace eng
