#include "savedata/SaveFile.h"

#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

namespace {

eng::ProcessStatic<std::set<std::string>>& DamagedMains() {
  static eng::ProcessStatic<std::set<std::string>> paths;
  return paths;
}

// A second name for the old file where the file system has them, else a copy.
FileLayer::Result KeepAsShadow(FileLayer& fs, const std::string& path, const std::string& shadow) {
  const auto linked = fs.Link(path, shadow);
  if (!linked) return {false, linked.error};
  if (*linked.value) return {true, {}};
  const auto old = fs.ReadAll(path);
  if (!old) return {false, old.error};
  return fs.WriteAtomically(shadow, std::span<const uint8_t>(*old.value));
}

// One target of WriteAll and how far it got.
struct Target {
  const SaveFile::Replacement* file;
  std::string temp;
  std::string shadow;
  bool shadowed = false;  // the shadow now is the old file, made here
  bool replaced = false;
};

// Every target is tried even when one step fails; the first failure is given back.
FileLayer::Result PutBack(FileLayer& fs, std::vector<Target>& targets) {
  FileLayer::Result first{true, {}};
  auto step = [&](const FileLayer::Result& r) {
    if (!r && first) first = r;
  };
  for (Target& t : targets) {
    if (t.replaced && t.shadowed) {
      step(fs.Rename(t.shadow, t.file->path));
    } else if (t.replaced) {
      // No old file, or a damaged one whose good copy is the shadow that stays.
      step(fs.Remove(t.file->path));
    } else if (t.shadowed) {
      step(fs.Remove(t.shadow));
    }
    step(fs.Remove(t.temp));
  }
  return first;
}

FileLayer::Result PutBackAfter(FileLayer& fs, std::vector<Target>& targets, FileLayer::Result failure) {
  if (const auto putBack = PutBack(fs, targets); !putBack) {
    failure.error += "; putting the old files back failed too: " + putBack.error;
  }
  return failure;
}

}  // namespace

FileLayer::Result SaveFile::Write(const std::string& path, std::span<const uint8_t> bytes) {
  FileLayer& fs = *FileLayer::slot().current();
  const std::string shadow = MakeShadowPath(path);
  const bool mainDamaged = DamagedMains()->count(path) > 0;
  // The old file is never written again (the new one replaces it by rename), so a second name for it
  // keeps it as well as a copy would.
  if (!mainDamaged && fs.Exists(path)) {
    if (const auto kept = KeepAsShadow(fs, path, shadow); !kept) return kept;
  }
  if (const auto written = fs.WriteAtomically(path, bytes); !written) return written;
  DamagedMains()->erase(path);
  return fs.Remove(shadow);
}

FileLayer::Result SaveFile::WriteAll(std::span<const Replacement> files) {
  FileLayer& fs = *FileLayer::slot().current();
  std::vector<Target> targets;
  for (const Replacement& f : files) targets.push_back({&f, FileLayer::TemporaryPath(f.path), MakeShadowPath(f.path)});
  for (Target& t : targets) {
    FileLayer::Result r = fs.Write(t.temp, t.file->bytes);
    if (r) r = fs.Flush(t.temp);
    if (!r) return PutBackAfter(fs, targets, r);
  }
  for (Target& t : targets) {
    if (!fs.Exists(t.file->path) || DamagedMains()->count(t.file->path) > 0) continue;
    if (const auto kept = KeepAsShadow(fs, t.file->path, t.shadow); !kept) return PutBackAfter(fs, targets, kept);
    t.shadowed = true;
  }
  for (Target& t : targets) {
    if (const auto renamed = fs.Rename(t.temp, t.file->path); !renamed) return PutBackAfter(fs, targets, renamed);
    t.replaced = true;
  }
  for (Target& t : targets) {
    DamagedMains()->erase(t.file->path);
    // The new file is in place; a shadow left over is read only if that file becomes unreadable.
    if (const auto removed = fs.Remove(t.shadow); !removed) {
      eng::Log::Warning("A shadow of a replaced save file stays: " + removed.error);
    }
  }
  return {true, {}};
}

void SaveFile::MarkMainDamaged(const std::string& path) {
  DamagedMains()->insert(path);
}
