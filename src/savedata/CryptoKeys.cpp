#include "savedata/CryptoKeys.h"

#include "engine/codec/Aes256Cbc.h"
#include "engine/core/Log.h"
#include "foundation/VarietyParam.h"
#include "services/Settings.h"

namespace {

// 64 symbols, so each random byte's low six bits pick one without bias; 32 symbols make 32 key bytes.
constexpr char kKeyAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string NewKeyText() {
  std::string key;
  for (uint8_t b : eng::codec::Aes256Cbc::RandomBytes(eng::codec::Aes256Cbc::KeySize)) key += kKeyAlphabet[b & 63];
  return key;
}

}  // namespace

std::optional<std::string> CryptoKeys::SaveDataKey() {
  std::string key = VarietyParam::SaveDataCryptoKey();
  if (!key.empty()) return key;
  Settings& settings = Settings::instance();
  settings.Set(SaveDataKeySetting, NewKeyText());
  if (!settings.Save()) {
    settings.Set(SaveDataKeySetting, "");
    eng::Log::Error("The new save-data key could not be stored in the settings file");
    return std::nullopt;
  }
  eng::Log::Info("Made a new save-data key in the settings file");
  return VarietyParam::SaveDataCryptoKey();
}

std::optional<std::string> CryptoKeys::BackupDataKey() {
  std::string key = VarietyParam::BackupDataCryptoKey();
  if (key.empty()) return std::nullopt;
  return key;
}
