#include "savedata/SaveFile.h"

#include <exception>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "savedata/SaveFileSystem.h"

namespace {

eng::ProcessStatic<std::set<std::string>>& DamagedMains() {
  static eng::ProcessStatic<std::set<std::string>> paths;
  return paths;
}

// Clearing up after a failure: the first error is the one worth reporting.
void RemoveQuietly(SaveFileSystem& fs, const std::string& path) {
  try {
    fs.Remove(path);
  } catch (const std::exception&) {
  }
}

void WriteReplacing(SaveFileSystem& fs, const std::string& path, std::span<const uint8_t> bytes) {
  const std::string tmp = SaveFile::MakeTemporaryPath(path);
  try {
    fs.Write(tmp, bytes);
    fs.Flush(tmp);
    fs.Rename(tmp, path);
  } catch (const std::exception&) {
    RemoveQuietly(fs, tmp);
    throw;
  }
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

namespace {

// One target of WriteAll and how far it got.
struct Target {
  const SaveFile::Replacement* file;
  std::string temp;
  std::string shadow;
  bool existed = false;
  bool shadowed = false;  // the shadow now is the old file, made here
  bool replaced = false;
};

// Every target is tried even when one fails; the first failure is thrown at the end.
void PutBack(SaveFileSystem& fs, std::vector<Target>& targets) {
  std::exception_ptr first;
  auto step = [&](auto&& action) {
    try {
      action();
    } catch (const std::exception&) {
      if (!first) first = std::current_exception();
    }
  };
  for (Target& t : targets) {
    if (t.replaced && t.shadowed) {
      step([&] { fs.Rename(t.shadow, t.file->path); });
    } else if (t.replaced) {
      // No old file, or a damaged one whose good copy is the shadow that stays.
      step([&] { fs.Remove(t.file->path); });
    } else if (t.shadowed) {
      step([&] { fs.Remove(t.shadow); });
    }
    step([&] { fs.Remove(t.temp); });
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace

void SaveFile::WriteAll(std::span<const Replacement> files) {
  SaveFileSystem& fs = SaveFileSystem::current();
  std::vector<Target> targets;
  for (const Replacement& f : files) targets.push_back({&f, MakeTemporaryPath(f.path), MakeShadowPath(f.path)});
  try {
    for (Target& t : targets) {
      fs.Write(t.temp, t.file->bytes);
      fs.Flush(t.temp);
    }
    for (Target& t : targets) {
      t.existed = fs.Exists(t.file->path);
      if (!t.existed || DamagedMains()->count(t.file->path) > 0) continue;
      if (!fs.Link(t.file->path, t.shadow)) WriteReplacing(fs, t.shadow, fs.Read(t.file->path));
      t.shadowed = true;
    }
    for (Target& t : targets) {
      fs.Rename(t.temp, t.file->path);
      t.replaced = true;
    }
  } catch (const std::exception& e) {
    try {
      PutBack(fs, targets);
    } catch (const std::exception& putBack) {
      throw std::runtime_error(std::string(e.what()) + "; putting the old files back failed too: " + putBack.what());
    }
    throw;
  }
  for (Target& t : targets) {
    DamagedMains()->erase(t.file->path);
    try {
      fs.Remove(t.shadow);
    } catch (const std::exception& e) {
      // The new file is in place; a shadow left over is read only if that file becomes unreadable.
      eng::Log::Warning(std::string("A shadow of a replaced save file stays: ") + e.what());
    }
  }
}

void SaveFile::MarkMainDamaged(const std::string& path) {
  DamagedMains()->insert(path);
}
