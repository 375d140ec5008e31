#pragma once
// The key texts of the cipher: deployment settings that every install shares, so that a backup or a
// load-failure report made on one install opens on another. None is compiled in and none is made up.
#include <optional>
#include <string>

class CryptoKeys {
 public:
  static constexpr const char* SaveDataKeySetting = "SaveDataCryptoKey";
  static constexpr const char* BackupDataKeySetting = "BackupDataCryptoKey";

  // None when the setting is empty.
  static std::optional<std::string> SaveDataKey();
  static std::optional<std::string> BackupDataKey();

  // Why the settings cannot run the game, naming the setting; empty when they can. The save-data key
  // must be set, and a key that is set must be the cipher's 32 bytes in UTF-8.
  static std::string Problem();
};
