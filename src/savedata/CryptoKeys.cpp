/*
 * Reads the two key texts from the settings, turning an empty one into none, and checks their
 * lengths for the cipher.
 */
#include "savedata/CryptoKeys.h"

#include "engine/codec/Aes256Cbc.h"
#include "foundation/VarietyParam.h"

namespace {

std::optional<std::string> NonEmpty(std::string key) {
  if (key.empty()) return std::nullopt;
  return key;
}

// The length only: the key itself never goes into a message.
std::string LengthProblem(const char* setting, const std::optional<std::string>& key) {
  if (!key || key->size() == eng::codec::Aes256Cbc::KeySize) return {};
  return "the setting " + std::string(setting) + " is " + std::to_string(key->size()) +
         " bytes long; the cipher needs " + std::to_string(eng::codec::Aes256Cbc::KeySize);
}

}  // namespace

std::optional<std::string> CryptoKeys::SaveDataKey() {
  return NonEmpty(VarietyParam::SaveDataCryptoKey());
}

std::optional<std::string> CryptoKeys::BackupDataKey() {
  return NonEmpty(VarietyParam::BackupDataCryptoKey());
}

// Reports one problem at a time, the save-data key first. An unset backup key passes, because
// LengthProblem gives an empty text for none; a 31-byte key of either kind is reported with its
// length.
std::string CryptoKeys::Problem() {
  const auto save = SaveDataKey();
  if (!save) return "no save-data key: the setting " + std::string(SaveDataKeySetting) + " is not set";
  if (std::string problem = LengthProblem(SaveDataKeySetting, save); !problem.empty()) return problem;
  return LengthProblem(BackupDataKeySetting, BackupDataKey());
}
