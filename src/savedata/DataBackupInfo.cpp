/*
 * Stores the backup code together with the time it was set, and splits the code back into its two
 * parts on request.
 */
#include "savedata/DataBackupInfo.h"

#include "savedata/GameClock.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kDataBackupInfoFormat{F("backupCode", &DataBackupInfo::backupCode),
                                                 F("_backupDateTick", &DataBackupInfo::_backupDateTick)};
}  // namespace

SAVE_RECORD_FORMAT(DataBackupInfo, kDataBackupInfoFormat)

void DataBackupInfo::Set(const std::string& code) {
  backupCode = code;
  backupDate(GameClock::Now());
}

void DataBackupInfo::Get(std::string& userID, std::string& password) const {
  userID.clear();
  password.clear();
  if (!backupCode) return;
  const std::string& code = *backupCode;
  // "12-ab" gives "12" and "ab". A code with no dash, or with two as in "1-2-3", leaves both
  // outputs empty, just as a missing code does, so callers should check for empty strings.
  const size_t dash = code.find('-');
  // Exactly two parts: one "-" and no other.
  if (dash == std::string::npos || code.find('-', dash + 1) != std::string::npos) return;
  userID = code.substr(0, dash);
  password = code.substr(dash + 1);
}

void DataBackupInfo::Clear() {
  backupCode.reset();
  _backupDateTick = 0;
}

eng::sys::DateTime DataBackupInfo::backupDate() const {
  return eng::sys::DateTime(_backupDateTick);
}
void DataBackupInfo::backupDate(const eng::sys::DateTime& date) {
  _backupDateTick = date.Ticks();
}
