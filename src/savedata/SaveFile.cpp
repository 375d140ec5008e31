#include "savedata/SaveFile.h"

#include <set>

#include "engine/core/ProcessStatic.h"
#include "savedata/SaveFileSystem.h"

namespace {

eng::ProcessStatic<std::set<std::string>>& DamagedMains() {
  static eng::ProcessStatic<std::set<std::string>> paths;
  return paths;
}

void WriteReplacing(SaveFileSystem& fs, const std::string& path, std::span<const uint8_t> bytes) {
  const std::string tmp = SaveFile::MakeTemporaryPath(path);
  fs.Write(tmp, bytes);
  fs.Flush(tmp);
  fs.Rename(tmp, path);
}

}  // namespace

void SaveFile::Write(const std::string& path, std::span<const uint8_t> bytes) {
  SaveFileSystem& fs = SaveFileSystem::current();
  const std::string shadow = MakeShadowPath(path);
  const bool mainDamaged = DamagedMains()->count(path) > 0;
  // The old file is never written again (the new one replaces it by rename), so a second name for it
  // keeps it as well as a copy would.
  if (!mainDamaged && fs.Exists(path) && !fs.Link(path, shadow)) WriteReplacing(fs, shadow, fs.Read(path));
  WriteReplacing(fs, path, bytes);
  DamagedMains()->erase(path);
  fs.Remove(shadow);
}

void SaveFile::MarkMainDamaged(const std::string& path) {
  DamagedMains()->insert(path);
}
