#pragma once
// The key texts of the cipher, taken from the settings; none is compiled in.
#include <optional>
#include <string>

class CryptoKeys {
 public:
  static constexpr const char* SaveDataKeySetting = "SaveDataCryptoKey";
  static constexpr const char* BackupDataKeySetting = "BackupDataCryptoKey";

  // The save-data key. On the first run, when the settings hold none, a random one is made and stored
  // in the settings file (owner-only); none when it cannot be stored, so no save is written under a key
  // that the next run would not have.
  static std::optional<std::string> SaveDataKey();
  // The backup-data key: a deployment setting, the same on every device that restores a transfer.
  static std::optional<std::string> BackupDataKey();
};
