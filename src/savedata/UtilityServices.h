#pragma once
// The support mails of Utility: the body carries the support information from the saved records.
#include <string>

namespace Utility {
// A mail to the support address (a setting) with the support information in its body.
void MailToSupport();
// False when the mail could not be handed on (logged).
bool MailToSupportWhenLoadingFailed(const std::string& backupCode, bool uploadOk, const std::string& errorMessage);
}  // namespace Utility
