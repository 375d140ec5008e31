#pragma once
// Writing one save file safely. The previous file is first kept as its shadow (path + ".sw": a hard
// link to it, or a copy where the file system has none), the new bytes go to a temporary file in the
// same folder that is flushed and renamed over the old one, and only then is the shadow deleted: a
// stop at any step leaves the old or the new content.
#include <cstdint>
#include <span>
#include <string>

class SaveFile {
 public:
  static std::string MakeShadowPath(const std::string& path) { return path + ".sw"; }
  static std::string MakeTemporaryPath(const std::string& path) { return path + ".tmp"; }

  // Throws std::runtime_error; what was on disk before stays readable.
  static void Write(const std::string& path, std::span<const uint8_t> bytes);

  // The main file could not be read but its shadow could: the next write keeps that shadow instead
  // of copying the damaged file over it.
  static void MarkMainDamaged(const std::string& path);
};
