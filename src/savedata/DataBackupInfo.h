#pragma once
// The last data-transfer upload: its backup code (user id + "-" + password) and when it was made.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/sys/DateTime.h"
#include "savedata/SaveFormat.h"

class DataBackupInfo {
 public:
  std::optional<std::string> backupCode;
  int64_t _backupDateTick = 0;

  void Set(const std::string& code);
  void Get(std::string& userID, std::string& password) const;
  void Clear();
  bool isBackedUp() const { return backupCode.has_value(); }
  eng::sys::DateTime backupDate() const;
  void backupDate(const eng::sys::DateTime& date);
};

void Serialize(SaveWriter& w, const DataBackupInfo& v);
void Deserialize(const SaveNode& n, DataBackupInfo& v);
