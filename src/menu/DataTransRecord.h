#pragma once
// The data transfer's rules on this phone: the user id every transfer of one game shares, the backup
// code, the days an issued transfer stays on record, and the texts shown and copied for it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sys/DateTime.h"

class DataBackupInfo;

namespace MISC {

class DataTransRecord {
 public:
  static constexpr int32_t ValidDays = 30;

  struct Issued {
    std::string userID;
    std::string password;
    eng::sys::DateTime date;
    int32_t daysLeft = 0;
  };

  // The first 8 characters of the unique id once its "-" are gone, letters in capitals.
  static std::string CreateUserID(std::string_view uuid);
  static std::string BackupCode(std::string_view userID, std::string_view password);
  // The transfer on record while fewer than ValidDays whole days have passed since it was stored; an older
  // one is cleared (the next save writes that).
  static std::optional<Issued> CheckIssued(DataBackupInfo& info, eng::sys::DateTime now);
  // The already-issued notice with the credentials, the date and the days left.
  static std::string IssuedMessage(const Issued& issued);
  static std::string ClipboardText(std::string_view userID, std::string_view password);
};

}  // namespace MISC
