/*
 * Turns a unique id into the short user id, joins it with a password into a backup code, and reads
 * a stored transfer back while it is still valid. CheckIssued supplies the record that
 * IssuedMessage prints.
 */
#include "menu/DataTransRecord.h"

#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "savedata/DataBackupInfo.h"

namespace MISC {

std::string DataTransRecord::CreateUserID(std::string_view uuid) {
  std::string id;
  for (char c : uuid) {
    if (c == '-') continue;
    // Converts a to z by offset, without the locale. "3f2a-9b1c-77" becomes "3F2A9B1C"; an input
    // with fewer than eight usable characters gives a shorter id.
    id += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (id.size() == 8) break;
  }
  return id;
}

std::string DataTransRecord::BackupCode(std::string_view userID, std::string_view password) {
  return std::string(userID) + "-" + std::string(password);
}

std::optional<DataTransRecord::Issued> DataTransRecord::CheckIssued(DataBackupInfo& info, eng::sys::DateTime now) {
  if (!info.isBackedUp()) return std::nullopt;
  Issued issued;
  info.Get(issued.userID, issued.password);
  issued.date = info.backupDate();
  const int32_t days = now.Subtract(issued.date).Days();
  // At 29 days one day is left; at 30 the record is cleared, so daysLeft never comes back as 0 or
  // less.
  if (days >= ValidDays) {
    info.Clear();
    return std::nullopt;
  }
  issued.daysLeft = ValidDays - days;
  return issued;
}

std::string DataTransRecord::IssuedMessage(const Issued& issued) {
  return eng::sys::Format(LTX::MISC_DataBackup_AlreadyBackedUp(), issued.userID, issued.password,
                          issued.date.ToString("yyyy/MM/dd HH:mm:ss"), issued.daysLeft);
}

std::string DataTransRecord::ClipboardText(std::string_view userID, std::string_view password) {
  return eng::sys::Format("UserID:{0}\nPassword:{1}", userID, password);
}

}  // namespace MISC
