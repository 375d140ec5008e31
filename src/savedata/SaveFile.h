#pragma once
// Writing one save file safely. The previous file is first kept as its shadow (path + ".sw": a hard
// link to it, or a copy where the file system has none), the new bytes go to a temporary file in the
// same folder that is flushed and renamed over the old one, and only then is the shadow deleted: a
// stop at any step leaves the old or the new content.
#include <cstdint>
#include <span>
#include <string>

#include "services/FileLayer.h"

class SaveFile {
 public:
  static std::string MakeShadowPath(const std::string& path) { return path + ".sw"; }

  // Through the file layer; on failure what was on disk before stays readable.
  static FileLayer::Result Write(const std::string& path, std::span<const uint8_t> bytes);

  struct Replacement {
    std::string path;
    std::span<const uint8_t> bytes;
  };
  // Several files as one: every new content goes to a flushed temporary file, every old file is kept
  // as its shadow, then all are renamed into place. When a step fails, every file is put back as it
  // was and the failure is given back. On success the shadows, also older ones, are gone.
  static FileLayer::Result WriteAll(std::span<const Replacement> files);

  // The main file could not be read but its shadow could: the next write keeps that shadow instead
  // of copying the damaged file over it.
  static void MarkMainDamaged(const std::string& path);
};
