#pragma once
// The one cipher of stored data: AES-256-CBC with PKCS#7 padding under the UTF-8 bytes of a key text,
// a fresh random IV per encryption, stored after the ciphertext. Stateless; every call sets up its own
// cipher.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Crypto {
 public:
  struct CryptInstance {
    std::vector<uint8_t> key;
    std::array<uint8_t, 16> iv{};
  };

  // A cipher set up with the key bytes and a newly drawn IV.
  static CryptInstance GetCryptInstance(std::span<const uint8_t> key);

  // No key text means the save-data key. Failures log "Encryption failure" / "Decryption failure"
  // with the reason and give none; no log line carries a key.
  static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> plain,
                                                     const std::optional<std::string>& keyText = std::nullopt);
  static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> data,
                                                     const std::optional<std::string>& keyText = std::nullopt);
};
