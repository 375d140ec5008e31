#pragma once
// The backup container: the four save files of a data folder in one file, for the data transfer,
// the copy before a version update and the load-failure report. Layout (little-endian): int32
// version, int32 count, then per file its name (7-bit length prefix, UTF-8), int32 length, bytes.
// A container is read whole and checked before anything is written, so a bad one changes no file.
// The whole container is encrypted with the backup-data key (a setting), each file inside still
// under the save-data key.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class GameData;

class BackupContainer {
 public:
  static constexpr int32_t ZipDataVersion = 1;
  // The only names a container may carry, in the order they are packed.
  static constexpr std::array<const char*, 4> FileNames = {"Daza.sd", "Caxus.sd", "Kiccho.sd", "Indrus.sd"};

  enum class Result : int32_t {
    Ok = 0,
    ReadFailed,  // a save file could not be read
    EncryptFailed,
    DecryptFailed,  // wrong key or damaged bytes
    Truncated,      // the data ends inside a field
    WrongVersion,
    NameNotAllowed,
    DuplicateName,
    LengthBeyondData,  // a name or file length runs past the end
    WriteFailed,
    EntryTooLarge,    // a file longer than a save file may be
    TrailingBytes,    // bytes after the last entry
    EntryUnloadable,  // a file that the save store could not load
  };
  static const char* Describe(Result result);

  struct Item {
    std::string filename;
    std::optional<std::vector<uint8_t>> data;  // none for length 0
  };

  struct UnzipExistingDataRequest {
    bool decrypt = true;
    bool extractToStorage = true;
    std::vector<Item> unzippedItemList;  // what was read, also when the unpacking failed
    Result result = Result::Ok;

    // The game record in the "Daza.sd" entry (its OnLoad not run); none without one or when it
    // cannot be read.
    std::shared_ptr<GameData> DeserializeGameData() const;
  };

  // The plain layout.
  static std::vector<uint8_t> Write(const std::vector<Item>& items);
  static Result Read(std::span<const uint8_t> plain, std::vector<Item>& items);

  enum class Packing {
    // Each file as the save store loads it: a damaged file with a good shadow gives the shadow, a
    // language file that does not load is left out (the store starts a new choice), and any other file
    // that no copy of loads fails the packing. A transfer so carries only what loads.
    AsLoaded,
    // Each file as it lies in the folder, as the load-failure report sends them.
    AsFound,
  };
  // Packs the save files, a missing or empty one with length 0.
  static Result Pack(const std::filesystem::path& saveFolder, std::vector<Item>& items, std::string& error,
                     Packing packing = Packing::AsLoaded);

  // Packs into outputPath (encrypted when asked); false after logging the error.
  static bool ZipExsistingData(const std::filesystem::path& saveFolder, const std::filesystem::path& outputPath,
                               bool encrypt, Packing packing = Packing::AsLoaded);
  // Every entry with data decrypts and reads as the record of its file, within the save store's
  // limits; else EntryUnloadable with the entry and the reason in `error`.
  static Result CheckEntries(const std::vector<Item>& items, std::string& error);
  // Reads container bytes into the request and checks every entry, then writes them into the folder
  // when it asks; false after logging (nothing written).
  static bool UnzipExistingData(std::span<const uint8_t> bytes, UnzipExistingDataRequest& request,
                                const std::filesystem::path& saveFolder);
  // Writes every entry with data, all or none, through the save file layer: a request with a name
  // that is not a save file, that occurs twice or whose entry does not load changes nothing, and when
  // any file step fails every save file is back as it was. Shadows left from earlier saves of the
  // restored files are removed.
  static bool ExtractUnzippedDataToStorage(const UnzipExistingDataRequest& request,
                                           const std::filesystem::path& saveFolder);
  static bool IsSaveFileName(std::string_view name);
};
