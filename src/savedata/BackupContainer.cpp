/*
 * Moves save files between the data folder and one container. Packing runs Pack, Write, optional
 * encryption and one atomic write; unpacking runs optional decryption, Read, CheckEntries and,
 * when the request asks, ExtractUnzippedDataToStorage. The first Result that is not Ok stops the
 * later stages and is logged through Describe. Entries carry the files' bytes unchanged: records
 * are loaded during packing and checking only to learn whether they can be, and the loaded objects
 * are dropped.
 */
#include "savedata/BackupContainer.h"

#include <set>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/sys/BinaryIO.h"
#include "savedata/Crypto.h"
#include "savedata/CryptoKeys.h"
#include "savedata/GameDataManager.h"
#include "savedata/SaveFile.h"
#include "services/FileLayer.h"

namespace fs = std::filesystem;

namespace {

// Never none: without a backup-data key the cipher fails rather than fall back to the save-data key.
std::string BackupKey() {
  return CryptoKeys::BackupDataKey().value_or("");
}

// The third of FileNames, named on its own because Pack lets this file be left out when it does
// not load.
constexpr std::string_view LanguageFileName = "Kiccho.sd";

// Why the bytes of a save file would not load as its record, or none when they would.
std::optional<std::string> WhyUnloadable(std::string_view name, std::span<const uint8_t> bytes) {
  // Load is called only for the exception it may throw, whose text becomes the reason. The
  // branches must pair each name with the record type stored under it.
  try {
    if (name == BackupContainer::FileNames[0]) {
      GameDataManager::Load<GameData>(bytes);
    } else if (name == BackupContainer::FileNames[1]) {
      GameDataManager::Load<MapHistoryData>(bytes);
    } else if (name == LanguageFileName) {
      GameDataManager::Load<LanguageData>(bytes);
    } else if (name == BackupContainer::FileNames[3]) {
      GameDataManager::Load<PvPMatchData>(bytes);
    } else {
      return "not a save file";
    }
  } catch (const std::exception& e) {
    return e.what();
  }
  return std::nullopt;
}

}  // namespace

const char* BackupContainer::Describe(Result result) {
  switch (result) {
    case Result::Ok: return "ok";
    case Result::ReadFailed: return "a save file could not be read";
    case Result::EncryptFailed: return "the container could not be encrypted";
    case Result::DecryptFailed: return "the container does not decrypt with the backup key";
    case Result::Truncated: return "the container ends early";
    case Result::WrongVersion: return "the container has an unknown version";
    case Result::NameNotAllowed: return "the container holds a file that is not a save file";
    case Result::DuplicateName: return "the container names a save file twice";
    case Result::LengthBeyondData: return "a length in the container runs past its end";
    case Result::WriteFailed: return "a save file could not be written";
    case Result::EntryTooLarge: return "the container holds a file larger than a save file may be";
    case Result::TrailingBytes: return "the container has bytes after its last file";
    case Result::EntryUnloadable: return "the container holds a save file that does not load";
  }
  // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
  // when a new Result lacks its text.
  return "?";
}

bool BackupContainer::IsSaveFileName(std::string_view name) {
  for (const char* allowed : FileNames) {
    if (name == allowed) return true;
  }
  return false;
}

// An item without data still gets its name and a length of 0. After the 8 header bytes, "Daza.sd"
// without data takes 12 bytes: 1 for the name length, 7 for the name and 4 for the data length.
std::vector<uint8_t> BackupContainer::Write(const std::vector<Item>& items) {
  eng::sys::BinaryWriter writer;
  writer.WriteInt32(ZipDataVersion);
  writer.WriteInt32(static_cast<int32_t>(items.size()));
  for (const Item& item : items) {
    writer.WriteString(item.filename);
    writer.WriteInt32(item.data ? static_cast<int32_t>(item.data->size()) : 0);
    if (item.data) writer.WriteBytes(*item.data);
  }
  return writer.TakeBytes();
}

// Appends to items, and entries read before an error stay there. Start with an empty list, since
// names already in it count as duplicates.
BackupContainer::Result BackupContainer::Read(std::span<const uint8_t> plain, std::vector<Item>& items) {
  eng::sys::BinaryReader reader(plain);
  const int32_t version = reader.ReadInt32();
  if (reader.failed()) return Result::Truncated;
  if (version != ZipDataVersion) return Result::WrongVersion;
  const int32_t count = reader.ReadInt32();
  if (reader.failed()) return Result::Truncated;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t nameLength = reader.Read7BitEncodedInt();
    if (reader.failed()) return Result::Truncated;
    // Tested before the bytes are read, so no more is asked for than remains. A negative length
    // turns into a huge size_t and fails here as well.
    if (static_cast<size_t>(nameLength) > reader.remaining()) return Result::LengthBeyondData;
    const std::vector<uint8_t> name = reader.ReadBytes(nameLength);
    Item item{std::string(name.begin(), name.end()), std::nullopt};
    // The name is later joined to the save folder, so only an exact match passes; a name with a
    // folder part is refused.
    if (!IsSaveFileName(item.filename)) return Result::NameNotAllowed;
    for (const Item& earlier : items) {
      if (earlier.filename == item.filename) return Result::DuplicateName;
    }
    const int32_t length = reader.ReadInt32();
    if (reader.failed()) return Result::Truncated;
    if (length > 0) {
      // The size limit is tested first, so a length that breaks both rules gives EntryTooLarge.
      if (static_cast<size_t>(length) > FileLayer::MaxFileSize) return Result::EntryTooLarge;
      if (static_cast<size_t>(length) > reader.remaining()) return Result::LengthBeyondData;
      item.data = reader.ReadBytes(length);
    }
    items.push_back(std::move(item));
  }
  return reader.remaining() == 0 ? Result::Ok : Result::TrailingBytes;
}

// Adds one item per name in FileNames order, whether or not the file exists. A FileLayer must be
// current, as the slot's pointer is dereferenced without a test.
BackupContainer::Result BackupContainer::Pack(const fs::path& saveFolder, std::vector<Item>& items, std::string& error,
                                              Packing packing) {
  const FileLayer& files = *FileLayer::slot().current();
  for (const char* name : FileNames) {
    Item item{name, std::nullopt};
    const std::string path = (saveFolder / name).string();
    std::vector<std::string> copies = {path};
    // The main file comes first, so the shadow is opened only when the main file is missing or
    // does not load.
    if (packing == Packing::AsLoaded) copies.push_back(SaveFile::MakeShadowPath(path));
    std::string unloadable;
    for (const std::string& copy : copies) {
      if (!files.Exists(copy)) continue;
      auto read = files.ReadAll(copy);
      if (!read) {
        error = read.error;
        // A copy that exists but cannot be read ends the packing at once, without trying the
        // shadow.
        return Result::ReadFailed;
      }
      if (packing == Packing::AsFound) {
        if (!read.value->empty()) item.data = std::move(read.value);
        break;
      }
      if (const auto why = WhyUnloadable(name, *read.value)) {
        // Kept until all copies are tried. If the main file is damaged and the shadow loads, this
        // text is ignored; if both fail, the shadow's reason is the one reported.
        unloadable = copy + ": " + *why;
        continue;
      }
      item.data = std::move(read.value);
      break;
    }
    // A file with no copy at all has no reason text and is packed with length 0. Only a copy that
    // exists and does not load is an error, except for the language file.
    if (!item.data && !unloadable.empty() && name != LanguageFileName) {
      error = unloadable;
      return Result::EntryUnloadable;
    }
    items.push_back(std::move(item));
  }
  return Result::Ok;
}

BackupContainer::Result BackupContainer::CheckEntries(const std::vector<Item>& items, std::string& error) {
  for (const Item& item : items) {
    if (!item.data) continue;
    if (const auto why = WhyUnloadable(item.filename, *item.data)) {
      error = item.filename + ": " + *why;
      return Result::EntryUnloadable;
    }
  }
  return Result::Ok;
}

bool BackupContainer::ZipExsistingData(const fs::path& saveFolder, const fs::path& outputPath, bool encrypt,
                                       Packing packing) {
  eng::Log::Info("ZipExsistingData: Start path=" + outputPath.string() + ", enc=" + (encrypt ? "True" : "False"));
  std::vector<Item> items;
  std::string error;
  // The later steps each test this result, so a failure in packing or encryption leaves outputPath
  // untouched.
  Result result = Pack(saveFolder, items, error, packing);
  std::vector<uint8_t> bytes;
  if (result == Result::Ok) {
    bytes = Write(items);
    if (encrypt) {
      auto sealed = Crypto::Encrypt(bytes, BackupKey());
      if (sealed)
        bytes = std::move(*sealed);
      else
        result = Result::EncryptFailed;
    }
  }
  if (result == Result::Ok) {
    const auto written =
        FileLayer::slot().current()->WriteAtomically(outputPath.string(), std::span<const uint8_t>(bytes));
    if (!written) {
      error = written.error;
      result = Result::WriteFailed;
    }
  }
  if (result != Result::Ok) {
    eng::Log::Error(std::string("ZipExsistingData failed.\n") + Describe(result) + (error.empty() ? "" : ": " + error));
    return false;
  }
  eng::Log::Info("ZipExsistingData: bytes.length=" + std::to_string(bytes.size()));
  return true;
}

bool BackupContainer::UnzipExistingData(std::span<const uint8_t> bytes, UnzipExistingDataRequest& request,
                                        const fs::path& saveFolder) {
  eng::Log::Info("UnzipExistingData");
  // Owns the decrypted bytes while Read works on a span over them, so it must live until the
  // reading is done.
  std::optional<std::vector<uint8_t>> opened;
  if (request.decrypt) {
    opened = Crypto::Decrypt(bytes, BackupKey());
    if (!opened) request.result = Result::DecryptFailed;
  }
  std::string error;
  if (!request.decrypt || opened) {
    request.result = Read(opened ? std::span<const uint8_t>(*opened) : bytes, request.unzippedItemList);
    if (request.result == Result::Ok) request.result = CheckEntries(request.unzippedItemList, error);
    // Logged before the result is tested, so the entries read up to a failure appear in the log.
    eng::Log::Info("UnzipExistingData: num: " + std::to_string(request.unzippedItemList.size()));
    for (size_t i = 0; i < request.unzippedItemList.size(); ++i) {
      const Item& item = request.unzippedItemList[i];
      eng::Log::Info("UnzipExistingData: " + std::to_string(i) + " - " + item.filename + " - " +
                     std::to_string(item.data ? item.data->size() : 0));
    }
  }
  if (request.result != Result::Ok) {
    eng::Log::Error(std::string("UnzipExistingData failed.\n") + Describe(request.result) +
                    (error.empty() ? "" : ": " + error));
    return false;
  }
  if (request.extractToStorage && !ExtractUnzippedDataToStorage(request, saveFolder)) {
    // Covers any failure of the extraction, also a refused name or entry; the exact reason is in
    // the log line written there.
    request.result = Result::WriteFailed;
    eng::Log::Error(std::string("UnzipExistingData failed.\n") + Describe(request.result));
    return false;
  }
  return true;
}

// Repeats the checks on names and entries because it can be called directly with a list that did
// not come from Read.
bool BackupContainer::ExtractUnzippedDataToStorage(const UnzipExistingDataRequest& request,
                                                   const fs::path& saveFolder) {
  std::vector<SaveFile::Replacement> files;
  std::string error;
  // The views point into the request's filenames, which stay unchanged during the call.
  std::set<std::string_view> names;
  for (const Item& item : request.unzippedItemList) {
    if (!IsSaveFileName(item.filename)) {
      error = Describe(Result::NameNotAllowed);
    } else if (!names.insert(item.filename).second) {
      error = Describe(Result::DuplicateName);
    }
    if (!error.empty()) break;
    if (!item.data) continue;  // the local file stays as it is
    files.push_back({(saveFolder / item.filename).string(), *item.data});
  }
  if (error.empty() && CheckEntries(request.unzippedItemList, error) != Result::Ok) {
    error = std::string(Describe(Result::EntryUnloadable)) + ": " + error;
  }
  if (error.empty()) {
    // All files go in a single call, and only after every check has passed; writing them one by
    // one would lose the all-or-none rule.
    if (const auto written = SaveFile::WriteAll(files); !written) error = written.error;
  }
  if (!error.empty()) {
    eng::Log::Error("ExtractUnzippedDataToStorage failed.\n" + error);
    return false;
  }
  return true;
}

// Finds the entry by name, so its position in the list does not matter. A load failure is logged
// and becomes null, like a missing or empty entry.
std::shared_ptr<GameData> BackupContainer::UnzipExistingDataRequest::DeserializeGameData() const {
  for (const Item& item : unzippedItemList) {
    if (item.filename != FileNames[0]) continue;
    if (!item.data) return nullptr;
    try {
      return GameDataManager::Load<GameData>(*item.data);
    } catch (const std::exception& e) {
      eng::Log::Error(std::string("DeserializeGameData failed.\n") + e.what());
      return nullptr;
    }
  }
  return nullptr;
}
