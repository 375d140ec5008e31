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
  if (!mainDamaged && fs.Exists(path)) WriteReplacing(fs, shadow, fs.Read(path));
  WriteReplacing(fs, path, bytes);
  DamagedMains()->erase(path);
  if (fs.Exists(shadow)) fs.Remove(shadow);
}

void SaveFile::MarkMainDamaged(const std::string& path) {
  DamagedMains()->insert(path);
}
