/*
 * Encrypts and decrypts byte buffers whose last 16 bytes are the IV. Both directions get their key
 * through KeyBytes and run inside a try block, so a missing key, short input or an exception from
 * the cipher ends as a log line and an empty result. Callers must therefore test the result before
 * using it.
 */
#include "savedata/Crypto.h"

#include <algorithm>
#include <stdexcept>

#include "engine/codec/Aes256Cbc.h"
#include "engine/core/Log.h"
#include "savedata/CryptoKeys.h"

namespace {

using eng::codec::Aes256Cbc;

std::string Hex(std::span<const uint8_t> bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Only an absent key text falls back to the save-data key; one that is given but empty throws
// instead. The text's bytes are used as they are, so its length is the key length.
std::vector<uint8_t> KeyBytes(const std::optional<std::string>& keyText) {
  const std::optional<std::string> text = keyText ? keyText : CryptoKeys::SaveDataKey();
  if (!text || text->empty()) {
    throw std::runtime_error(keyText ? "no key text"
                                     : std::string("the setting ") + CryptoKeys::SaveDataKeySetting + " is not set");
  }
  return {text->begin(), text->end()};
}

}  // namespace

Crypto::CryptInstance Crypto::GetCryptInstance(std::span<const uint8_t> key) {
  CryptInstance c;
  c.key.assign(key.begin(), key.end());
  const auto iv = Aes256Cbc::RandomBytes(c.iv.size());
  std::copy(iv.begin(), iv.end(), c.iv.begin());
  return c;
}

std::optional<std::vector<uint8_t>> Crypto::Encrypt(std::span<const uint8_t> plain,
                                                    const std::optional<std::string>& keyText) {
  try {
    const CryptInstance c = GetCryptInstance(KeyBytes(keyText));
    eng::Log::Info("Encrypt: length " + std::to_string(plain.size()) + ", iv " + Hex(c.iv));
    std::vector<uint8_t> out = Aes256Cbc::Encrypt(plain, c.key, c.iv);
    // With PKCS#7 padding, 20 plain bytes become 32 of ciphertext, and the IV brings the output to
    // 48.
    out.insert(out.end(), c.iv.begin(), c.iv.end());
    return out;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("Encryption failure\n") + e.what());
    return std::nullopt;
  }
}

std::optional<std::vector<uint8_t>> Crypto::Decrypt(std::span<const uint8_t> data,
                                                    const std::optional<std::string>& keyText) {
  try {
    const std::vector<uint8_t> key = KeyBytes(keyText);
    // Without this check the unsigned subtractions below would wrap around for short input. For 48
    // bytes they give the IV at offset 32 and a body of 32 bytes.
    if (data.size() < Aes256Cbc::BlockSize) {
      throw std::runtime_error("input of " + std::to_string(data.size()) + " bytes is shorter than an IV");
    }
    const auto iv = data.subspan(data.size() - Aes256Cbc::BlockSize);
    const auto body = data.first(data.size() - Aes256Cbc::BlockSize);
    eng::Log::Info("Decrypt: length " + std::to_string(data.size()) + ", iv " + Hex(iv));
    return Aes256Cbc::Decrypt(body, key, iv);
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("Decryption failure\n") + e.what());
    return std::nullopt;
  }
}
